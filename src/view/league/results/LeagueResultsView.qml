import QtQuick
import Felt
import FeltScreens

// The final results of a finished league.
PanelScreenFrame {
    id: screen
    logic: LeagueResults {}
    Item {
        objectName: "state1"
        anchors.fill: parent; anchors.margins: 10
        ReportList {
            anchors.fill: parent
            model: screen.logic.listCollection
            noRecords: screen.logic.isNoRecords
            padding: 0; rowHeight: 40
            accessibleName: screen.logic.title
            columns: [{ title: screen.tr("LeagueColPlacement"), width: 0.16 }, { title: screen.tr("LeagueColMember"), width: 0.4 },
                      { title: screen.tr("LeagueColPoints"), width: 0.18 }, { title: screen.tr("LeagueColAmountWon"), width: 0.26, align: "right" }]
        }
    }
}
