import QtQuick
import Felt

// One fast-fold pool: like a ring row, without medal and without a long press.
LobbyRowBase {
    id: row
    Accessible.name: row.nameOf(row.tableName, row.stakesText, row.buyInText, row.plrsTableText)
    hasLongPress: false
    required property int index
    required property int gameID
    rowKey: gameID
    required property string tableName
    required property string stakesText
    required property string buyInText
    required property string plrsTableText
    required property string goldPerHandString
    required property int currencyID
    readonly property color tint: Theme.currencyGetColor(currencyID)
    Rectangle {
        anchors.left: parent.left; anchors.leftMargin: 10; anchors.verticalCenter: parent.verticalCenter
        width: 30; height: 30; radius: 15; color: "#E10060"
        LobbyRowText { anchors.centerIn: parent; text: "F"; size: 14; bold: true; color: "white"; horizontalAlignment: Text.AlignHCenter }
    }
    Column {
        anchors.left: parent.left; anchors.leftMargin: 50; width: parent.width * 0.40
        anchors.verticalCenter: parent.verticalCenter
        spacing: row.lineGap
        LobbyRowText { width: parent.width; text: row.tableName; size: 15; bold: true; color: row.tint; elide: Text.ElideRight }
        LobbyRowText { width: parent.width; text: "#" + row.gameID + (row.goldPerHandString !== "" ? "   " + row.goldPerHandString : ""); size: 11; color: "#9A9DA6" }
    }
    Column {
        anchors.left: parent.left; anchors.leftMargin: parent.width * 0.55; width: parent.width * 0.24
        anchors.verticalCenter: parent.verticalCenter
        spacing: row.lineGap
        LobbyRowText { width: parent.width; text: row.stakesText; size: 15; bold: true; color: row.tint }
        LobbyRowText { width: parent.width; text: row.buyInText; size: 11; color: "#9A9DA6" }
    }
    Rectangle {
        anchors.right: chevron.left; anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 48; height: 24; radius: 12; color: "#15644A"
        LobbyRowText { anchors.centerIn: parent; text: row.plrsTableText; size: 12; bold: true; color: "white"; horizontalAlignment: Text.AlignHCenter }
    }
    ChevronRightIcon { id: chevron; decorative: true; anchors.right: parent.right; width: 26; height: parent.height; color: "#777A84" }
}
