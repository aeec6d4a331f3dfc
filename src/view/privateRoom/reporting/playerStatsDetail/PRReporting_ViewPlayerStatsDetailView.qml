import QtQuick
import Felt
import FeltScreens

// One member's ring sessions and tournament entries in the room.
PanelScreenFrame {
    id: screen
    objectName: "PRReporting_ViewPlayerStatsDetail"
    logic: PRReporting_ViewPlayerStatsDetail {}
    readonly property PRReporting_ViewPlayerStatsDetail detail: logic

    Item {
        objectName: "ringGamesGroup"
        anchors.fill: parent
        ReportList {
            objectName: "ringGameSessionsList"
            anchors.fill: parent
            model: screen.detail.ringGameSessions
            noRecords: screen.detail.isNoRecords_ringGameSessions
            accessibleName: screen.tr("RingGames")
            columns: [{ title: screen.tr("Game"), width: 0.14 }, { title: screen.tr("ReportHands"), width: 0.12, align: "right" },
                      { title: screen.tr("Started"), width: 0.32 }, { title: screen.tr("ReportLength"), width: 0.22 },
                      { title: screen.tr("ReportNet"), width: 0.2, align: "right" }]
        }
    }
    Item {
        objectName: "tourneysGroup"
        anchors.fill: parent
        ReportList {
            objectName: "tourneyList"
            anchors.fill: parent
            model: screen.detail.tourneys
            noRecords: screen.detail.isNoRecords_tourneys
            tappable: true; hasChevron: true
            accessibleName: screen.tr("Tournaments")
            columns: [{ title: screen.tr("ID"), width: 0.1 }, { title: screen.tr("Name"), width: 0.26 },
                      { title: screen.tr("Type"), width: 0.16 }, { title: screen.tr("Game"), width: 0.1 },
                      { title: screen.tr("ReportPlace"), width: 0.1, align: "right" }, { title: screen.tr("Prizes"), width: 0.28 }]
            onRowTapped: (index) => screen.detail.tourneyList_triggered(index)
        }
    }
}
