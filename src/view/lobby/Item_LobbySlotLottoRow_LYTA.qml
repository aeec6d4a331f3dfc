import QtQuick
import Felt

// One lottery game of the lobby's lottery list: its id, name, stakes and card
// count in the colour of the game's currency. A tap opens the game, a long
// press its payouts.
LobbyRowBase {
    id: row
    required property int index
    required property int tableID
    rowKey: tableID
    required property string tableName
    required property string stakesText
    required property string cardsNumString
    required property int currencyID
    property color color: Theme.currencyGetColor(currencyID)
    Accessible.role: Accessible.Button
    Accessible.name: tableName
    Column {
        anchors.left: parent.left; anchors.leftMargin: 12; width: parent.width * 0.6
        anchors.verticalCenter: parent.verticalCenter
        spacing: row.lineGap
        LabelHelper { objectName: "tableName"; width: parent.width; text: row.tableName; size: 15; bold: true; color: row.color; horizontalAlign: "left"; elide: Text.ElideRight }
        Row {
            spacing: 8
            LabelHelper { objectName: "gameID"; text: "#" + row.tableID; size: 11; color: "#9A9DA6"; horizontalAlign: "left" }
            LabelHelper { objectName: "gameTypeText"; text: row.cardsNumString; size: 11; color: row.color; horizontalAlign: "left" }
        }
    }
    LabelHelper { objectName: "stakesText"; anchors.right: chevron.left; anchors.verticalCenter: parent.verticalCenter; text: row.stakesText; size: 14; bold: true; color: row.color }
    ChevronRightIcon { id: chevron; decorative: true; anchors.right: parent.right; width: 26; height: parent.height; color: "#777A84" }
}
