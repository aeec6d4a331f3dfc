import QtQuick
import Felt

// One hand of a player's lottery report: id, start and net in its sign's colour.
LobbyRowBase {
    id: row
    required property int index
    required property var modelData
    height: 40
    hasLongPress: false
    isSelected: false
    Accessible.name: modelData.handID
    Row {
        width: parent.width - 26; height: parent.height
        LabelHelper { objectName: "handID"; width: parent.width * 0.21; height: parent.height; text: row.modelData.handID; size: 13; horizontalAlign: "left" }
        LabelHelper { objectName: "startDateString"; width: parent.width * 0.53; height: parent.height; text: row.modelData.startDateString; size: 12; horizontalAlign: "left"; elide: Text.ElideRight }
        LabelHelper { objectName: "amountWon"; width: parent.width * 0.26; height: parent.height; text: row.modelData.amountWon; color: row.modelData.color; size: 13; bold: true; horizontalAlign: "left" }
    }
    ChevronRightIcon { decorative: true; anchors.right: parent.right; width: 26; height: parent.height; color: "#777A84" }
}
