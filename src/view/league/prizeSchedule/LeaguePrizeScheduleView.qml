import QtQuick
import Felt
import FeltScreens

// A league's prize schedule: the share of the pot for each placement.
PanelScreenFrame {
    id: screen
    logic: LeaguePrizeSchedule {}
    hasRefresh: false
    Item {
        objectName: "loaded"
        anchors.fill: parent; anchors.margins: 10
        ReportList {
            anchors.fill: parent
            model: screen.logic.listCollection
            padding: 0; rowHeight: 40
            accessibleName: screen.logic.title
            columns: [{ title: screen.tr("LeagueColPlacement"), width: 0.5 }, { title: screen.tr("LeagueColShareOfPot"), width: 0.5 }]
        }
    }
}
