import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The report hub: Ring, Tourneys and BBJs lists, and the Host tab with the
// room's totals and the buttons to the detailed reports.
PanelScreenFrame {
    id: screen
    objectName: "PRReporting"
    logic: PRReporting {}
    readonly property PRReporting hub: logic
    readonly property RoomReportLists summary: hub.summary

    Item {
        objectName: "ringGamesGroup"
        anchors.fill: parent
        ReportList {
            objectName: "ringGameStatsList"
            anchors.fill: parent
            model: screen.summary.ringGameStats
            noRecords: screen.summary.isNoRecords_ringGameStats
            accessibleName: screen.tr("RingGames")
            columns: [{ title: screen.tr("Game"), width: 0.7 }, { title: screen.tr("ReportHands"), width: 0.3, align: "right" }]
        }
    }
    Item {
        objectName: "tourneysGroup"
        anchors.fill: parent
        ReportList {
            objectName: "tourneyStatsList"
            anchors.fill: parent
            model: screen.summary.tourneyStats
            noRecords: screen.summary.isNoRecords_tourneyStats
            tappable: true; hasMarker: true; hasChevron: true
            accessibleName: screen.tr("Tournaments")
            columns: [{ title: screen.tr("ID"), width: 0.17 }, { title: screen.tr("ReportState"), width: 0.2 },
                      { title: screen.tr("Name"), width: 0.29 }, { title: screen.tr("Type"), width: 0.21 },
                      { title: screen.tr("Game"), width: 0.13 }]
            onRowTapped: (index) => screen.hub.tourneyStatsList_triggered(index)
        }
    }
    Item {
        objectName: "bbjsGroup"
        anchors.fill: parent
        ReportList {
            objectName: "bbjsList"
            anchors.fill: parent
            model: screen.summary.bbjs
            noRecords: screen.summary.isNoRecords_bbjs
            tappable: true; hasChevron: true
            accessibleName: screen.tr("ReportJackpots")
            columns: [{ title: screen.tr("ID"), width: 0.12 }, { title: screen.tr("Name"), width: 0.3 },
                      { title: screen.tr("Amount"), width: 0.22, align: "right" }, { title: screen.tr("ReportWinners"), width: 0.36 }]
            onRowTapped: (index) => screen.hub.bbjsList_triggered(index)
        }
    }
    Flickable {
        objectName: "hostOptionsGroup"
        anchors.fill: parent
        contentHeight: hostColumn.height + 20
        clip: true
        Column {
            id: hostColumn
            width: Math.min(parent.width - 32, Theme.readableWidth); x: (parent.width - width) / 2; y: 12
            spacing: 6
            StandardDataField { objectName: "playersField"; width: parent.width; title: screen.tr("Players"); value: String(screen.summary.players) }
            StandardDataField { objectName: "chipsAddedField"; width: parent.width; title: screen.tr("ChipsAdded"); value: screen.summary.chipsAddedString }
            StandardDataField { objectName: "chipsRemainingField"; width: parent.width; title: screen.tr("ChipsRemaining"); value: screen.summary.chipsRemainingString }
            StandardDataField { objectName: "rakeEarnedField"; width: parent.width; title: screen.tr("RakeEarned"); value: screen.summary.rakeEarnedString }
            Item { width: 1; height: 10 }
            FormattedButton {
                objectName: "rakeDetailGameButton"
                width: parent.width
                text: screen.tr("RakeDetailGame")
                onClicked: screen.hub.rakeDetailGameButton_triggeredHandler()
            }
            FormattedButton {
                objectName: "playersButton"
                width: parent.width
                text: screen.tr("PlayersStats")
                onClicked: screen.hub.playersButton_triggeredHandler()
            }
            FormattedButton {
                objectName: "cashoutRequestsButton"
                visible: screen.hub.isCashoutRequestsVisible
                width: parent.width
                text: screen.tr("CashoutRequests")
                onClicked: screen.hub.cashoutRequestsButton_triggeredHandler()
            }
            FormattedButton {
                objectName: "agentStatsButton"
                visible: screen.hub.isAgentsVisible
                width: parent.width
                text: screen.tr("Agents")
                onClicked: screen.hub.agentStatsButton_triggeredHandler()
            }
            FormattedButton {
                objectName: "leagueRankingButton"
                visible: screen.hub.isLeagueStandingsVisible
                width: parent.width
                text: screen.tr("LeagueStandingButton")
                onClicked: screen.hub.leagueRankingButton_triggeredHandler()
            }
            FormattedButton {
                objectName: "ringGameRankingsButton"
                visible: screen.hub.isLeagueStandingsVisible
                width: parent.width
                text: screen.tr("LeagueRingGameRankings")
                onClicked: screen.hub.ringGameRankingsButton_triggeredHandler()
            }
        }
    }
}
