import QtQuick
import Felt

// One join request: its id, the player's id and nickname, and the approve and deny
// buttons. The row itself takes no tap.
Rectangle {
    id: row
    property var request: ({})
    signal accept()
    signal deny()
    readonly property int rev: Texts.revision
    readonly property real buttonWidth: Math.max(width * 0.18, 88)
    height: 52
    color: "transparent"
    Row {
        x: 12; width: parent.width - 24; height: parent.height; spacing: 6
        LabelHelper { objectName: "inviteIDLabel"; width: parent.width * 0.12; height: parent.height; text: row.request.inviteID || ""; size: 13; color: "#9EA3AD"; horizontalAlign: "left" }
        LabelHelper { objectName: "playerIDLabel"; width: parent.width * 0.12; height: parent.height; text: row.request.playerID || ""; size: 13; color: "#9EA3AD"; horizontalAlign: "left" }
        LabelHelper { objectName: "nicknameLabel"; width: parent.width * 0.76 - 2 * row.buttonWidth - 24; height: parent.height; text: row.request.nickname || ""; size: 14; elide: Text.ElideRight; horizontalAlign: "left" }
        FormattedButton { objectName: "approveButton"; width: row.buttonWidth; height: 38; anchors.verticalCenter: parent.verticalCenter; text: Texts.get("Approve", row.rev); Accessible.name: Texts.get("Approve", row.rev) + " " + (row.request.nickname || ""); onClicked: row.accept() }
        FormattedButton { objectName: "denyButton"; width: row.buttonWidth; height: 38; anchors.verticalCenter: parent.verticalCenter; primary: false; text: Texts.get("Deny", row.rev); Accessible.name: Texts.get("Deny", row.rev) + " " + (row.request.nickname || ""); onClicked: row.deny() }
    }
    Rectangle { anchors.bottom: parent.bottom; x: 10; width: parent.width - 20; height: 1; color: "#2A2D36" }
}
