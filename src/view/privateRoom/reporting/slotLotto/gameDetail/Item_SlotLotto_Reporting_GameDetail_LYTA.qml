import QtQuick
import Felt

// One player of a lottery game report; a tap opens the player's hands.
LobbyRowBase {
    id: row
    required property int index
    required property var modelData
    height: 44
    hasLongPress: false
    Accessible.name: modelData.nickname
    Row {
        width: parent.width - 26; height: parent.height
        LabelHelper { objectName: "playerID"; width: parent.width * 0.19; height: parent.height; text: row.modelData.playerID; size: 13; horizontalAlign: "left" }
        LabelHelper { objectName: "nickname"; width: parent.width * 0.38; height: parent.height; text: row.modelData.nickname; size: 13; bold: true; horizontalAlign: "left"; elide: Text.ElideRight }
        LabelHelper { objectName: "amount"; width: parent.width * 0.24; height: parent.height; text: row.modelData.amount; size: 13; color: Theme.yellow; horizontalAlign: "left" }
        LabelHelper { objectName: "handsPlayed"; width: parent.width * 0.19; height: parent.height; text: row.modelData.handsPlayed; size: 13; horizontalAlign: "left" }
    }
    ChevronRightIcon { decorative: true; anchors.right: parent.right; width: 26; height: parent.height; color: "#777A84" }
}
