import QtQuick
import Felt
import FeltScreens

// An ended room or league: the viewer's Lobby panel, its ring, tournament and
// jackpot lists and, for host and sub-host, the Host panel with the reports.
PanelScreenFrame {
    id: screen
    objectName: "PRFinishedView"
    logic: PRFinishedView {}
    readonly property PRFinishedView finished: logic
    readonly property RoomReportLists summary: finished.summary

    Flickable {
        objectName: "lobbyGroup"
        anchors.fill: parent
        contentHeight: lobbyColumn.height + 24
        clip: true
        Column {
            id: lobbyColumn
            width: Math.min(parent.width - 32, Theme.readableWidth); x: (parent.width - width) / 2; y: 12
            spacing: 4
            LabelHelper {
                objectName: "finishedLabel"
                width: parent.width; height: 30
                text: screen.tr("ReportRoomEnded")
                size: 15; bold: true; color: Theme.yellow; horizontalAlign: "left"
            }
            StandardDataField { objectName: "chipsField"; width: parent.width; title: screen.tr("ReportYourChips"); value: screen.finished.chipsString }
            StandardDataField { objectName: "dateCreatedField"; width: parent.width; title: screen.tr("ReportCreated"); value: screen.finished.dateCreatedString }
            StandardDataField { objectName: "dateEndedField"; width: parent.width; title: screen.tr("Ended"); value: screen.finished.dateEndedString }
            StandardDataField { objectName: "runTimeField"; width: parent.width; title: screen.tr("ReportRunTime"); value: screen.finished.runTimeString }
            StandardDataField {
                objectName: "leaguePotField"
                visible: screen.finished.isLeague
                width: parent.width; title: screen.tr("LeaguePot"); value: screen.finished.leaguePotString
            }
            Item { width: 1; height: 10 }
            FormattedButton {
                objectName: "requestCashoutButton"
                width: parent.width
                text: screen.tr("RequestCashout")
                onClicked: screen.finished.requestCashoutButton_triggeredHandler()
            }
            FormattedButton {
                objectName: "cashoutHistoryButton"
                width: parent.width
                text: screen.tr("CashoutHistory")
                onClicked: screen.finished.cashoutHistoryButton_triggeredHandler()
            }
            FormattedButton {
                objectName: "handHistoriesButton"
                width: parent.width
                text: screen.tr("HandHistory")
                onClicked: screen.finished.handHistoriesButton_triggeredHandler()
            }
            FormattedButton {
                objectName: "leagueRankingButton"
                visible: screen.finished.isLeagueStandingsVisible
                width: parent.width
                text: screen.tr("LeagueStandingButton")
                onClicked: screen.finished.leagueRankingButton_triggeredHandler()
            }
            FormattedButton {
                objectName: "ringGameRankingsButton"
                visible: screen.finished.isLeagueStandingsVisible
                width: parent.width
                text: screen.tr("LeagueRingGameRankings")
                onClicked: screen.finished.ringGameRankingsButton_triggeredHandler()
            }
            FormattedButton {
                objectName: "leaguePrizeScheduleButton"
                visible: screen.finished.isLeagueStandingsVisible
                width: parent.width
                text: screen.tr("LeaguePrizeSchedule")
                onClicked: screen.finished.leaguePrizeScheduleButton_triggeredHandler()
            }
            FormattedButton {
                objectName: "leagueResultsButton"
                visible: screen.finished.isLeagueStandingsVisible
                width: parent.width
                text: screen.tr("LeagueResults")
                onClicked: screen.finished.leagueResultsButton_triggeredHandler()
            }
        }
    }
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
            onRowTapped: (index) => screen.finished.tourneyStatsList_triggered(index)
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
            onRowTapped: (index) => screen.finished.bbjsList_triggered(index)
        }
    }
    Flickable {
        objectName: "hostOptionsGroup"
        anchors.fill: parent
        contentHeight: hostColumn.height + 24
        clip: true
        Column {
            id: hostColumn
            width: Math.min(parent.width - 32, Theme.readableWidth); x: (parent.width - width) / 2; y: 12
            spacing: 4
            StandardDataField { objectName: "playersField"; width: parent.width; title: screen.tr("Players"); value: String(screen.summary.players) }
            StandardDataField { width: parent.width; title: screen.tr("ChipsAdded"); value: screen.summary.chipsAddedString }
            StandardDataField { width: parent.width; title: screen.tr("ChipsRemaining"); value: screen.summary.chipsRemainingString }
            StandardDataField { width: parent.width; title: screen.tr("RakeEarned"); value: screen.summary.rakeEarnedString }
            Item { width: 1; height: 10 }
            FormattedButton {
                objectName: "playersButton"
                width: parent.width
                text: screen.tr("PlayersStats")
                onClicked: screen.finished.playersButton_triggeredHandler()
            }
            FormattedButton {
                objectName: "rakeDetailGameButton"
                width: parent.width
                text: screen.tr("RakeDetailGame")
                onClicked: screen.finished.rakeDetailGameButton_triggeredHandler()
            }
            FormattedButton {
                objectName: "payGoldForPlayersLogsButton"
                width: parent.width
                text: screen.tr("PayGoldforPlayersLogs")
                onClicked: screen.finished.payGoldForPlayersLogsButton_triggeredHandler()
            }
            FormattedButton {
                objectName: "cashoutRequestsButton"
                visible: screen.finished.isCashoutRequestsVisible
                width: parent.width
                text: screen.tr("CashoutRequests")
                onClicked: screen.finished.cashoutRequestsButton_triggeredHandler()
            }
            FormattedButton {
                objectName: "agentsButton"
                visible: screen.finished.isAgentsVisible
                width: parent.width
                text: screen.tr("Agents")
                onClicked: screen.finished.agentsButton_triggeredHandler()
            }
        }
    }
}
