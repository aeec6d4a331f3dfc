import QtQuick
import Felt

// One ring table: id, name, stakes, buy-in, seats, gold per hand, tinted by currency.
LobbyRowBase {
    id: row
    Accessible.name: row.nameOf(row.tableName, row.stakesText, row.buyInText, row.plrsTableText)
    required property int index
    required property int tableID
    rowKey: tableID
    required property string tableName
    required property string stakesText
    required property string buyInText
    required property string plrsTableText
    required property string goldPerHandString
    required property int currencyID
    required property int roomTypeID
    required property bool isRanked
    readonly property color tint: Theme.currencyGetColor(currencyID)
    // A room's host closes the table from its row: a button in the chevron's place.
    property bool closable: false
    signal closeTapped()
    readonly property bool isRankedShown: roomTypeID === 3
    // Made only in the ranked room: a push remakes every shown row.
    Loader {
        id: medal
        active: row.isRankedShown
        anchors.left: parent.left; anchors.leftMargin: 6; width: active ? 26 : 0; height: parent.height
        sourceComponent: MedalIcon {
            decorative: true
            color: row.isRanked ? Theme.yellow : "#666666"
        }
    }
    Column {
        anchors.left: parent.left; anchors.leftMargin: medal.width + 12; width: parent.width * 0.46
        anchors.verticalCenter: parent.verticalCenter
        spacing: row.lineGap
        LobbyRowText { width: parent.width; text: row.tableName; size: 15; bold: true; color: row.tint; elide: Text.ElideRight }
        LobbyRowText { width: parent.width; text: "#" + row.tableID + (row.goldPerHandString !== "" ? "   " + row.goldPerHandString : ""); size: 11; color: "#9A9DA6" }
    }
    Column {
        anchors.left: parent.left; anchors.leftMargin: parent.width * 0.5 + medal.width; width: parent.width * 0.26
        anchors.verticalCenter: parent.verticalCenter
        spacing: row.lineGap
        LobbyRowText { width: parent.width; text: row.stakesText; size: 15; bold: true; color: row.tint }
        LobbyRowText { width: parent.width; text: row.buyInText; size: 11; color: "#9A9DA6" }
    }
    Rectangle {
        anchors.right: row.closable ? closeTable.left : chevron.left; anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 48; height: 24; radius: 12; color: "#15644A"
        LobbyRowText { anchors.centerIn: parent; text: row.plrsTableText; size: 12; bold: true; color: "white"; horizontalAlignment: Text.AlignHCenter }
    }
    ChevronRightIcon { id: chevron; visible: !row.closable; decorative: true; anchors.right: parent.right; width: 26; height: parent.height; color: "#777A84" }
    CloseXIcon {
        id: closeTable
        objectName: "closeTableButton"
        visible: row.closable
        anchors.right: parent.right
        width: visible ? 44 : 0; height: Math.max(40, parent.height)
        anchors.verticalCenter: parent.verticalCenter
        maxGlyphHeight: 20
        color: "#B8BBC4"
        Accessible.name: row.closable ? Texts.arg("CloseTableX", [row.tableName], Texts.revision) : ""
        onTriggered: row.closeTapped()
    }
}
