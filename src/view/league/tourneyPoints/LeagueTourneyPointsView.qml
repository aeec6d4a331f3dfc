import QtQuick
import Felt
import FeltScreens

// The league points of one ranked tournament: per placement, and for a knockout.
PanelScreenFrame {
    id: screen
    logic: LeagueTourneyPoints {}
    Item {
        objectName: "state1"
        anchors.fill: parent; anchors.margins: 10
        StandardDataField {
            id: knockout
            objectName: "knockoutPointsField"
            width: parent.width
            title: screen.tr("LeagueKnockoutPoints")
            value: String(screen.logic.knockoutPoints)
            valueBold: true
        }
        ReportList {
            anchors.top: knockout.bottom; anchors.topMargin: 8
            anchors.bottom: parent.bottom; width: parent.width
            model: screen.logic.listCollection
            noRecords: screen.logic.isNoRecords
            padding: 10; rowHeight: 40
            accessibleName: screen.logic.title
            columns: [{ title: screen.tr("LeagueColPlacement"), width: 0.5 }, { title: screen.tr("LeagueColPoints"), width: 0.5 }]
        }
    }
}
