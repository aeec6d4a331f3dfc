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
    // A phone on its side keeps its height for the rows: the add button, the
    // pickers, the caption and the count share one line.
    readonly property bool folded: !Stage.isTablet && !Stage.isPortrait
    // On a wide stage the rows keep their columns together in the middle.
    readonly property real rowsWidth: Math.min(width, Theme.listWidth)
    readonly property int pickerCount: pickers.length
    // Each picker a share of its line, no wider than its entries need.
    readonly property real pickerWidth: pickerCount === 0 ? 0
        : Math.min(folded ? 150 : 280, (width - 20 - 8 * (pickerCount - 1)) / pickerCount)
    Component {
        id: addComponent
        FormattedButton {
            objectName: group.addButton.name
            width: group.folded ? Math.min(implicitWidth, 180) : Math.min(group.width - 20, Theme.readableWidth)
            height: group.folded ? 32 : 40
            text: group.addButton.text
            onClicked: group.addClicked()
        }
    }
    Component {
        id: captionComponent
        Item {
            height: group.folded ? 32 : 26
            LabelHelper {
                objectName: "caption"
                anchors.left: parent.left; anchors.leftMargin: 2
                anchors.right: countBadge.left; anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                text: group.caption; size: 13; bold: true; color: Theme.yellow
                horizontalAlign: "left"; elide: Text.ElideRight
            }
            Rectangle {
                id: countBadge
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                width: Math.max(36, countLabel.implicitWidth + 16); height: 20; radius: 10; color: "#3A3D46"
                LabelHelper { id: countLabel; anchors.centerIn: parent; objectName: "count"; text: group.count; size: 12; bold: true; color: "white" }
            }
        }
    }
    Column {
        id: top
        width: parent.width
        spacing: 6
        topPadding: group.folded ? 3 : 8
        bottomPadding: group.folded ? 3 : 4
        Loader {
            active: group.addButton !== null && !group.folded
            visible: active
            anchors.horizontalCenter: parent.horizontalCenter
            sourceComponent: addComponent
        }
        Row {
            id: line
            x: 10; width: group.width - 20
            spacing: 8
            Loader { id: foldedAdd; active: group.addButton !== null && group.folded; visible: active; sourceComponent: addComponent }
            Repeater {
                model: group.pickers
                ThemedComboBox {
                    required property var modelData
                    objectName: "picker" + modelData.picker
                    width: group.pickerWidth
                    height: group.folded ? 32 : 34
                    model: modelData.model
                    currentIndex: modelData.index
                    onActivated: (i) => group.logic.setPickerIndex(modelData.picker, i)
                }
            }
            Loader {
                active: group.folded
                visible: active
                sourceComponent: captionComponent
                // What the add button and the pickers leave of the line.
                width: line.width - (foldedAdd.visible ? foldedAdd.width + line.spacing : 0)
                       - (group.pickerWidth + line.spacing) * group.pickerCount
            }
        }
        Loader {
            active: !group.folded
            visible: active
            x: 10; width: group.width - 20
            sourceComponent: captionComponent
        }
    }
    ListView {
        id: list
        objectName: "rows"
        anchors.top: top.bottom
        anchors.horizontalCenter: parent.horizontalCenter; width: group.rowsWidth
        anchors.bottom: parent.bottom
        clip: true
        currentIndex: -1
        // The key of the row last tapped: its row shows as selected.
        property var selectedKey: undefined
        reuseItems: true
        cacheBuffer: 240
        boundsBehavior: Flickable.StopAtBounds
        // A lobby filter keeps the row this view shows first where it stands.
        function lendToModel() { if (model && model.view !== undefined) model.view = list }
        onModelChanged: lendToModel()
        Component.onCompleted: lendToModel()
    }
    NoRecords { anchors.centerIn: list; visible: group.count === 0 }
}
