import QtQuick
import Felt
import FeltScreens

// A league's ring-game standing: rank, member and chips.
PanelScreenFrame {
    id: screen
    logic: League_RingGameLeaderboard {}
    Item {
        objectName: "state1"
        anchors.fill: parent; anchors.margins: 10
        ReportList {
            anchors.fill: parent
            model: screen.logic.listCollection
            noRecords: screen.logic.isNoRecords
            padding: 10; rowHeight: 44
            accessibleName: screen.logic.title
            columns: [{ title: screen.tr("LeagueColRank"), width: 0.16 }, { title: screen.tr("LeagueColMember"), width: 0.52 },
                      { title: screen.tr("Chips"), width: 0.32, align: "right" }]
        }
    }
}
