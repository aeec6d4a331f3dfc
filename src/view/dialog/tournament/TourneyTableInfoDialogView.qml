import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The tournament's state as seen from one of its tables.
DialogHeaderX {
    id: dialog
    objectName: "TourneyTableInfoDialog"
    property TourneyTableInfoDialog logic: TourneyTableInfoDialog {}
    readonly property int rev: Texts.revision
    function tr(k) { return Texts.get(k, rev) }
    width: 460; height: 430
    title: logic.tournamentName.length > 0 ? logic.tournamentName : tr("TournamentInformation")
    currentStatesVesk: [loaded, loading]
    currentStateVesk: logic.currentStateVesk
    function close(dispose) { logic.close() }
    Item {
        id: loaded; objectName: "loaded"
        anchors.fill: parent; anchors.margins: 12
        Column {
            id: rows
            width: parent.width; spacing: 2
            StandardDataField { objectName: "levelLabel"; width: parent.width; titlePercentWidth: 30; valuePercentWidth: 70; size: 13; title: dialog.tr("CurrentLevel"); value: dialog.logic.levelString }
            StandardDataField { objectName: "nextLevelLabel"; width: parent.width; titlePercentWidth: 30; valuePercentWidth: 70; size: 13; title: dialog.tr("NextLevel"); value: dialog.logic.nextLevelString }
            StandardDataField { objectName: "nextBreakLabel"; width: parent.width; titlePercentWidth: 30; valuePercentWidth: 70; size: 13; title: dialog.tr("NextBreak"); value: dialog.logic.nextBreakString }
            StandardDataField { objectName: "entrantsLabel"; width: parent.width; titlePercentWidth: 30; valuePercentWidth: 70; size: 13; title: dialog.tr("Players"); value: dialog.logic.totalEntrantsString }
            StandardDataField { objectName: "remainingEntrantsLabel"; width: parent.width; titlePercentWidth: 30; valuePercentWidth: 70; size: 13; title: dialog.tr("PlayersLeft"); value: dialog.logic.remainingEntrantsString }
            StandardDataField { objectName: "stacksLabel"; width: parent.width; titlePercentWidth: 30; valuePercentWidth: 70; size: 13; title: dialog.tr("Stacks"); value: dialog.logic.stacksString }
        }
        LabelHelper {
            id: entriesCaption
            anchors.top: rows.bottom; anchors.topMargin: 10
            text: dialog.tr("YourEntries"); size: 13; bold: true; color: Theme.yellow
        }
        Row {
            id: headings
            anchors.top: entriesCaption.bottom; anchors.topMargin: 4
            width: parent.width
            LabelHelper { width: parent.width * 0.25; text: "#"; size: 11; color: "#A9AEB8"; horizontalAlign: "left" }
            LabelHelper { width: parent.width * 0.35; text: dialog.tr("Chips"); size: 11; color: "#A9AEB8"; horizontalAlign: "left" }
            LabelHelper { width: parent.width * 0.40; text: dialog.tr("Rank"); size: 11; color: "#A9AEB8"; horizontalAlign: "left" }
        }
        ListView {
            id: entriesList
            objectName: "entriesList"
            anchors.top: headings.bottom; anchors.topMargin: 2
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            model: dialog.logic.list
            delegate: TourneyInfoDialogEntryModel_ItemRenderer_LYTA {
                required property var modelData
                width: entriesList.width
                data_: modelData
            }
        }
    }
    LoadingUI { id: loading; objectName: "loading"; anchors.fill: parent }
}
