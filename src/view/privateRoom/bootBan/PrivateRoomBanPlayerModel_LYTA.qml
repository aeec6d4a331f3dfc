import QtQuick
import Felt

// A member of the ban list: nickname and banned marker (both red for a banned
// member), and the button that opens the ban popup. Every text and colour comes
// from the row's record, so a reused row never keeps another member's.
Rectangle {
    id: row
    required property var modelData
    required property int index
    signal banTriggered()
    readonly property color textColor: modelData.isBanned ? Theme.red : "#EEEEEE"
    objectName: "banRow" + index
    height: 52
    color: "transparent"
    Row {
        x: 12; width: parent.width - 24; height: parent.height
        LabelHelper { objectName: "nicknameLabel"; width: parent.width * 0.5; height: parent.height; text: row.modelData.nickname; size: 13; bold: true; color: row.textColor; horizontalAlign: "left"; elide: Text.ElideRight }
        LabelHelper { objectName: "bannedLabel"; width: parent.width * 0.25; height: parent.height; text: row.modelData.bannedText; size: 12; color: row.textColor; horizontalAlign: "left" }
        Item {
            width: parent.width * 0.25; height: parent.height
            FormattedButton {
                objectName: "banButton"
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                height: 32; size: 12; primary: false
                text: Texts.get("BanBootPlayers", Texts.revision)
                Accessible.name: Texts.get("BanBootPlayers", Texts.revision) + " " + row.modelData.nickname
                onClicked: row.banTriggered()
            }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; x: 10; width: parent.width - 20; height: 1; color: "#2A2D36" }
}
