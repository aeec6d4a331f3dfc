import QtQuick
import Felt

// One lottery game of the lobby's lottery list.
LobbyRowBase {
    id: row
    required property int index
    required property int tableID
    required property string tableName
    required property string stakesText
    required property string cardsNumString
    Column {
        x: 12; width: parent.width * 0.6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        LabelHelper { width: parent.width; text: row.tableName; size: 15; bold: true; color: "white"; horizontalAlign: "left"; elide: Text.ElideRight }
        LabelHelper { width: parent.width; text: "#" + row.tableID + "   " + row.cardsNumString; size: 11; color: "#9A9DA6"; horizontalAlign: "left" }
    }
    LabelHelper { anchors.right: chevron.left; anchors.verticalCenter: parent.verticalCenter; text: row.stakesText; size: 14; bold: true; color: Theme.yellow }
    ChevronRightIcon { id: chevron; decorative: true; anchors.right: parent.right; width: 26; height: parent.height; color: "#777A84" }
}
