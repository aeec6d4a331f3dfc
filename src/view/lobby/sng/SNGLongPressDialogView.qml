import QtQuick
import Felt
import FeltScreens

// A sit-and-go's live entrants and its registration action.
DialogHeaderX {
    id: dialog
    objectName: "SNGLongPressDialog"
    property SNGLongPressDialog logic: SNGLongPressDialog {}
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
        anchors.fill: parent; anchors.margins: 10
        LabelHelper {
            id: info; width: parent.width
            text: [dialog.logic.gameTypeString, dialog.logic.tournamentTypeString, dialog.logic.entranceTypesString].filter(function(t) { return t !== "" }).join("  ·  ")
            size: 12; color: "#C9CBD2"; horizontalAlign: "left"; elide: Text.ElideRight
        }
        LabelHelper { id: count; anchors.top: info.bottom; anchors.topMargin: 4; text: dialog.tr("Players") + ": " + dialog.logic.playersNum; size: 12; bold: true; color: Theme.yellow }
        ListView {
            objectName: "playersList"
            anchors.top: count.bottom; anchors.topMargin: 4; anchors.bottom: buttons.top; anchors.bottomMargin: 6
            width: parent.width; clip: true
            model: dialog.logic.players
            delegate: Rectangle {
                required property var modelData
                width: ListView.view.width; height: 26
                color: modelData.background
                LabelHelper { x: 8; anchors.verticalCenter: parent.verticalCenter; width: parent.width * 0.5; horizontalAlign: "left"; elide: Text.ElideRight
                    text: modelData.nickname; color: modelData.nicknameColor; bold: modelData.bold; size: 12 }
                LabelHelper { x: parent.width * 0.55; anchors.verticalCenter: parent.verticalCenter; text: modelData.chipsLabel; size: 12; color: "#EEEEEE" }
                LabelHelper { anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; text: modelData.placementString; size: 12; color: "#EEEEEE" }
            }
        }
        TourneyDialogButtons { id: buttons; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; logic: dialog.logic; tr: dialog.tr }
    }
    LoadingUI { id: loading; objectName: "loading"; anchors.fill: parent }
}
