import QtQuick
import Felt

// One join request: the player's nickname over the request's id and the
// player's id, each number with its label, and the approve and deny buttons.
// The row itself takes no tap.
Rectangle {
    id: row
    property var request: ({})
    signal accept()
    signal deny()
    readonly property int rev: Texts.revision
    // Both buttons wide enough for the longer caption's longest word at the
    // smallest size (a caption shrinks before it breaks), past the buttons' padding.
    readonly property real buttonWidth: Math.max(width * 0.18, 88,
        Math.ceil(Math.max(WordFit.leastRoom(Texts.get("Approve", rev), Theme.fontFamily, true),
                           WordFit.leastRoom(Texts.get("Deny", rev), Theme.fontFamily, true))) + 38)
    height: Math.max(52, texts.height + 10)
    color: "transparent"
    Row {
        x: 12; width: parent.width - 24; height: parent.height; spacing: 6
        Column {
            id: texts
            width: parent.width - 2 * row.buttonWidth - 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            LabelHelper { objectName: "nicknameLabel"; width: parent.width; text: row.request.nickname || ""; size: 14; elide: Text.ElideRight; horizontalAlign: "left" }
            // Where both don't fit on one line, the player's id goes under the request's.
            Flow {
                width: parent.width
                spacing: 10
                LabelHelper { objectName: "inviteIDLabel"; text: row.request.inviteID ? Texts.get("RequestID", row.rev) + " " + row.request.inviteID : ""; size: 11; color: "#9EA3AD" }
                LabelHelper { objectName: "playerIDLabel"; text: row.request.playerID ? Texts.get("PlayerID", row.rev) + " " + row.request.playerID : ""; size: 11; color: "#9EA3AD" }
            }
        }
        FormattedButton { objectName: "approveButton"; width: row.buttonWidth; height: 38; anchors.verticalCenter: parent.verticalCenter; text: Texts.get("Approve", row.rev); Accessible.name: Texts.get("Approve", row.rev) + " " + (row.request.nickname || ""); onClicked: row.accept() }
        FormattedButton { objectName: "denyButton"; width: row.buttonWidth; height: 38; anchors.verticalCenter: parent.verticalCenter; primary: false; text: Texts.get("Deny", row.rev); Accessible.name: Texts.get("Deny", row.rev) + " " + (row.request.nickname || ""); onClicked: row.deny() }
    }
    Rectangle { anchors.bottom: parent.bottom; x: 10; width: parent.width - 20; height: 1; color: "#2A2D36" }
}
