import QtQuick
import Felt

// One row of the language picker: the language's own name in its own script.
Rectangle {
    id: row
    property var entry: null
    property bool selected: false
    property int index: -1
    signal triggered()
    height: 46
    radius: 8
    color: selected ? "#3A3210" : (area.pressed ? "#30333D" : "#262830")
    border.color: selected ? Theme.yellow : "#33363F"
    border.width: selected ? 2 : 1
    Accessible.role: Accessible.ListItem
    Accessible.name: entry ? entry.label : ""
    Accessible.onPressAction: row.triggered()
    Text {
        anchors.left: parent.left; anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: row.entry ? row.entry.label : ""
        textFormat: Text.PlainText
        color: row.selected ? Theme.yellow : "#EEEEEE"
        font.pixelSize: 17
        font.bold: row.selected
        font.family: row.entry && row.entry.fontFamily ? row.entry.fontFamily : Theme.fontFamily
    }
    Text {
        visible: row.selected
        anchors.right: parent.right; anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: "\u2713"; color: Theme.yellow; font.pixelSize: 20
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onReleased: row.triggered()
    }
}
