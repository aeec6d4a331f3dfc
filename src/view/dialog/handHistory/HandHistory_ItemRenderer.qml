import QtQuick
import Felt

// One hand of a period list: id, start time and the player's hole cards.
Item {
    id: renderer
    objectName: "handRow" + rowIndex
    property int rowIndex: -1
    property var handData: null
    property bool selected: false
    signal triggered(int row)
    width: ListView.view ? ListView.view.width : 360
    height: 52
    Accessible.role: Accessible.ListItem

    Rectangle {
        anchors.fill: parent
        color: renderer.selected && renderer.handData ? Qt.rgba(0x66 / 255, 0x66 / 255, 0x66 / 255, 0.25) : "transparent"
    }
    Rectangle { visible: renderer.selected && renderer.handData; width: parent.width; height: 2; color: Theme.color(0xFFC400) }
    Rectangle { visible: renderer.selected && renderer.handData; anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.color(0xFFC400) }
    Rectangle {
        visible: !(renderer.selected && renderer.handData)
        anchors.bottom: parent.bottom; x: 12; width: parent.width - 24; height: 1; color: "#2A2D35"
    }
    HandHistory_Item {
        anchors.fill: parent
        handData: renderer.handData
    }
    MouseArea {
        anchors.fill: parent
        onClicked: renderer.triggered(renderer.rowIndex)
    }
}
