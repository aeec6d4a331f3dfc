import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// A server message, scrolling when long, with its OK button always in view.
Rectangle {
    id: dialog
    objectName: "LobbyDialog"
    property LobbyDialog logic: LobbyDialog {}
    width: logic.popupWidth; height: logic.popupHeight
    radius: 12
    color: Theme.dialogBackground
    border.color: "#3A3D46"
    Flickable {
        id: area
        anchors.top: parent.top; anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: okGroup.top
        anchors.margins: 14
        clip: true
        contentHeight: messageLabel.height
        LabelHelper { id: messageLabel; objectName: "message"; width: area.width; text: dialog.logic.message; size: 14; color: "white"; wrapMode: Text.WordWrap }
    }
    Item {
        id: okGroup
        anchors.bottom: parent.bottom; width: parent.width; height: 56
        FormattedButton { objectName: "okButton"; anchors.centerIn: parent; width: 110; text: Texts.get("OK", Texts.revision); onClicked: dialog.logic.close() }
    }
}
