import QtQuick
import Felt
import FeltScreens

// One tournament's results: Info, Placement and, when ranked, League Points.
PanelScreenFrame {
    id: screen
    objectName: "PRReporting_ViewTourneyResults"
    logic: PRReporting_ViewTourneyResults {}
    readonly property PRReporting_ViewTourneyResults results: logic

    Flickable {
        objectName: "infoGroup"
        anchors.fill: parent
        contentHeight: info.height + 24
        clip: true
        Column {
            id: info
            x: 16; y: 12
            width: parent.width - 32
            spacing: 4
            Row {
                objectName: "rankedGameWidget"
                visible: screen.results.isRanked
                height: visible ? 28 : 0
                spacing: 6
                MedalIcon { width: 22; height: 22; anchors.verticalCenter: parent.verticalCenter }
                LabelHelper { text: screen.tr("RankedTournament"); size: 13; color: Theme.yellow; anchors.verticalCenter: parent.verticalCenter }
            }
            StandardDataField { objectName: "nameField"; width: parent.width; title: screen.tr("Name"); value: screen.results.name }
            StandardDataField { objectName: "descField"; width: parent.width; title: screen.tr("Description"); value: screen.results.desc }
            StandardDataField { width: parent.width; title: screen.tr("Type"); value: screen.results.tournamentTypeString }
            StandardDataField { width: parent.width; title: screen.tr("Game"); value: screen.results.gameStructureString }
            StandardDataField { width: parent.width; title: screen.tr("ReportState"); value: screen.results.tournamentStateString }
            StandardDataField { objectName: "entranceField"; width: parent.width; title: screen.tr("ReportEntrance"); value: screen.results.entranceTypeString }
            StandardDataField {
                objectName: "offlineBuyinAmountLabel"
                visible: screen.results.offlineBuyinAmount !== ""
                width: parent.width; title: screen.tr("ReportOfflineBuyin"); value: screen.results.offlineBuyinAmount
            }
            StandardDataField { width: parent.width; title: screen.tr("Started"); value: screen.results.startedDateTimeString }
            StandardDataField { width: parent.width; title: screen.tr("Finished"); value: screen.results.finishedDateTimeString }
            StandardDataField { objectName: "prizePoolField"; width: parent.width; title: screen.tr("PrizePool"); value: screen.results.prizePoolString }
            StandardDataField { objectName: "entrantsField"; width: parent.width; title: screen.tr("Entrants"); value: screen.results.entrantsEntriesString }
            StandardDataField {
                objectName: "knockoutPointsLabel"
                visible: screen.results.isRanked && screen.results.knockoutPoints !== 0
                width: parent.width; title: screen.tr("ReportKnockoutPoints"); value: String(screen.results.knockoutPoints)
            }
        }
    }
    Item {
        objectName: "placementGroup"
        anchors.fill: parent
        ReportList {
            objectName: "placementList"
            anchors.fill: parent
            model: screen.results.listCollection_resultsEntries
            noRecords: screen.results.isNoRecords_resultsEntries
            accessibleName: screen.tr("TournamentResults")
            columns: [{ title: screen.tr("ReportPlace"), width: 0.14 }, { title: screen.tr("Nickname"), width: 0.4 },
                      { title: screen.tr("Prizes"), width: 0.46 }]
        }
    }
    Item {
        objectName: "leaguePointsGroup"
        anchors.fill: parent
        ReportList {
            objectName: "pointsList"
            anchors.fill: parent
            model: screen.results.listCollection_pointsPerPlacement
            noRecords: screen.results.isNoRecords_pointsPerPlacement
            accessibleName: screen.tr("ReportLeaguePoints")
            columns: [{ title: screen.tr("ReportPlace"), width: 0.5 }, { title: screen.tr("ReportPoints"), width: 0.5, align: "right" }]
        }
    }
}
