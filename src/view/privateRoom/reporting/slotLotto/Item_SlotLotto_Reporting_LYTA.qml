import QtQuick
import Felt

// One lottery game of the host's report, in its currency's colour; a tap opens its players.
LobbyRowBase {
    id: row
    required property int index
    required property var modelData
    readonly property color color: modelData.color
    height: 44
    hasLongPress: false
    Accessible.name: modelData.tableName
    Row {
        anchors.left: parent.left; width: parent.width - 26; height: parent.height
        LabelHelper { objectName: "gameID"; width: parent.width * 0.15; height: parent.height; text: row.modelData.gameID; color: row.color; size: 13; horizontalAlign: "left" }
        LabelHelper { objectName: "tableName"; width: parent.width * 0.42; height: parent.height; text: row.modelData.tableName; color: row.color; size: 13; bold: true; horizontalAlign: "left"; elide: Text.ElideRight }
        LabelHelper { objectName: "stakesText"; width: parent.width * 0.21; height: parent.height; text: row.modelData.stakesText; color: row.color; size: 13; horizontalAlign: "left" }
        LabelHelper { objectName: "gameTypeText"; width: parent.width * 0.22; height: parent.height; text: row.modelData.gameTypeText; color: row.color; size: 12; horizontalAlign: "left"; wrapMode: Text.WordWrap; maximumLineCount: 2 }
    }
    ChevronRightIcon { decorative: true; anchors.right: parent.right; width: 26; height: parent.height; color: "#777A84" }
}
