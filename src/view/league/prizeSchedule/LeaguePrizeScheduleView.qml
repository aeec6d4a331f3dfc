import QtQuick
import Felt

// A league's prize schedule: the share of the pot for each placement.
LeagueScreenFrame {
    id: screen
    logic: LeaguePrizeSchedule {}
    hasRefresh: false
    contentState: "loaded"
    readonly property var widths: [0.5, 0.5]
    captions: [
        LeagueCaption { width: parent.width * screen.widths[0]; text: screen.tr("LeagueColPlacement") },
        LeagueCaption { width: parent.width * screen.widths[1]; text: screen.tr("LeagueColShareOfPot") }
    ]
    rowDelegate: LeagueRow {
        required property int index
        required property string placementString
        required property string percentageString
        objectName: "row_" + index
        width: screen.listCmp.width
        texts: [placementString, percentageString]
        widths: screen.widths
    }
}
