import QtQuick
import Felt

// The league points of one ranked tournament: per placement, and for a knockout.
LeagueScreenFrame {
    id: screen
    logic: LeagueTourneyPoints {}
    readonly property var widths: [0.5, 0.5]
    StandardDataField {
        objectName: "knockoutPointsField"
        width: parent.width
        title: screen.tr("LeagueKnockoutPoints")
        value: String(screen.logic.knockoutPoints)
        valueBold: true
    }
    captions: [
        LeagueCaption { width: parent.width * screen.widths[0]; text: screen.tr("LeagueColPlacement") },
        LeagueCaption { width: parent.width * screen.widths[1]; text: screen.tr("LeagueColPoints") }
    ]
    rowDelegate: LeagueRow {
        required property int index
        required property string placement
        required property string points
        objectName: "row_" + index
        width: screen.listCmp.width
        texts: [placement, points]
        widths: screen.widths
    }
}
