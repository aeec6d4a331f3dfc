import QtQuick
import Felt
import FeltScreens

// A multi-table tournament's summary, its clocks and its registration action.
DialogHeaderX {
    id: dialog
    objectName: "MTTLongPressDialog"
    property MTTLongPressDialog logic: MTTLongPressDialog {}
    readonly property int rev: Texts.revision
    function tr(k) { return Texts.get(k, rev) }
    width: 400; height: 260
    title: logic.tournamentName
    currentStatesVesk: [loaded, loading]
    currentStateVesk: logic.currentStateVesk
    function close(dispose) { logic.close() }
    DeleteIcon {
        parent: dialog.headerLayoutGroup
        visible: dialog.logic.isHost
        objectName: "deleteIcon"
        anchors.right: parent.right; anchors.rightMargin: 46; anchors.verticalCenter: parent.verticalCenter
        width: 40; height: 40; Accessible.name: Texts.get("Access_Delete", Texts.revision)
        onTriggered: dialog.logic.deleteGame()
    }
    Item {
        id: loaded; objectName: "loaded"
        anchors.fill: parent; anchors.margins: 12
        Column {
            width: parent.width; spacing: 4
            LabelHelper { width: parent.width; text: dialog.logic.gameTypeString + "  ·  " + dialog.logic.tournamentTypeString; size: 12; color: "#C9CBD2"; horizontalAlign: "left"; elide: Text.ElideRight }
            LabelHelper { width: parent.width; text: dialog.logic.entranceTypesString; size: 12; color: "#C9CBD2"; horizontalAlign: "left"; elide: Text.ElideRight }
            Row {
                spacing: 16
                LabelHelper { text: dialog.tr("Players") + ": " + dialog.logic.enrolled; size: 13; bold: true; color: "white" }
                LabelHelper { text: dialog.tr("Entries") + ": " + dialog.logic.entries; size: 13; bold: true; color: "white" }
            }
            LabelHelper { visible: dialog.logic.isVisible_tournamentStartsString; text: dialog.tr("Starts") + ": " + dialog.logic.tournamentStartsString; size: 12; color: "#EEEEEE" }
            LabelHelper { objectName: "registrationOpensWidget"; visible: dialog.logic.isVisible_registrationOpensWidget; text: dialog.tr("RegistrationOpensIn") + dialog.logic.registrationOpensWidget.text; size: 12; color: Theme.yellow }
            LabelHelper { objectName: "tournamentStartsWidget"; visible: dialog.logic.isVisible_tournamentStartsWidget; text: dialog.tr("StartsIn") + dialog.logic.tournamentStartsWidget.text; size: 12; color: Theme.yellow }
            LabelHelper { objectName: "runningWidget"; visible: dialog.logic.isVisible_runningWidget; text: dialog.tr("RunningFor") + dialog.logic.runningWidget.text; size: 12; color: Theme.green }
        }
        TourneyDialogButtons { anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; logic: dialog.logic; tr: dialog.tr }
    }
    LoadingUI { id: loading; objectName: "loading"; anchors.fill: parent }
}
