import QtQuick
import Felt

// One list group of the lobby: its pickers, caption and count over the rows.
Item {
    id: group
    property alias list: list
    property alias model: list.model
    property alias delegate: list.delegate
    property string caption: ""
    property int count: 0
    property var pickers: []      // [{ model: [...], index: n, picker: id }]
    property QtObject logic: null
    // An optional add button above the pickers: { name, text }, or null for none.
    property var addButton: null
    signal addClicked()
    Column {
        id: top
        width: parent.width
        spacing: 6
        topPadding: 8
        FormattedButton {
            visible: group.addButton !== null
            objectName: visible ? group.addButton.name : ""
            x: 10; width: group.width - 20; height: visible ? 40 : 0
            text: visible ? group.addButton.text : ""
            onClicked: group.addClicked()
        }
        Row {
            x: 10; spacing: 8
            Repeater {
                model: group.pickers
                ThemedComboBox {
                    required property var modelData
                    objectName: "picker" + modelData.picker
                    width: (group.width - 20 - 8 * (group.pickers.length - 1)) / group.pickers.length
                    height: 34
                    model: modelData.model
                    currentIndex: modelData.index
                    onActivated: (i) => group.logic.setPickerIndex(modelData.picker, i)
                }
            }
        }
        Item {
            width: parent.width; height: 26
            LabelHelper { anchors.left: parent.left; anchors.leftMargin: 12; anchors.verticalCenter: parent.verticalCenter; objectName: "caption"; text: group.caption; size: 13; bold: true; color: Theme.yellow }
            Rectangle {
                anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter
                width: 36; height: 20; radius: 10; color: "#3A3D46"
                LabelHelper { anchors.centerIn: parent; objectName: "count"; text: group.count; size: 12; bold: true; color: "white" }
            }
        }
    }
    ListView {
        id: list
        anchors.top: top.bottom; anchors.topMargin: 4
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        clip: true
        currentIndex: -1
        // The key of the row last tapped: its row shows as selected.
        property var selectedKey: undefined
        reuseItems: true
        cacheBuffer: 240
        boundsBehavior: Flickable.StopAtBounds
    }
    NoRecords { anchors.centerIn: list; visible: group.count === 0 }
}
