import QtQuick
import Felt

// A report list: the column captions, the rows of a ReportListModel (each row's
// labels side by side, inset by `padding`) and the no-records marker. Column
// widths are fractions of the row. A tap raises rowTapped when the list is
// tappable; the selected row has no look of its own.
Item {
    id: list
    property var model: null
    // [{ title: "…", width: 0.25, align: "left" }, …]
    property var columns: []
    property bool noRecords: false
    property bool tappable: false
    // A medal before the first label of a marked row; a chevron at the end of each row.
    property bool hasMarker: false
    property bool hasChevron: false
    property real padding: 5
    property real rowHeight: 34
    property string accessibleName: ""
    property alias listCmp: listCmp
    property int selectedIndex: -1
    signal rowTapped(int index)

    Row {
        id: captions
        objectName: "captions"
        width: parent.width; height: 24
        leftPadding: list.padding + (list.hasMarker ? 20 : 0); rightPadding: list.padding + (list.hasChevron ? 20 : 0)
        Repeater {
            model: list.columns
            LabelHelper {
                required property var modelData
                width: (captions.width - 2 * list.padding - (list.hasMarker ? 20 : 0) - (list.hasChevron ? 20 : 0)) * modelData.width
                height: captions.height
                text: modelData.title
                leftPadding: 4; rightPadding: 4
                size: 11; bold: true; color: "#9A9DA6"
                horizontalAlign: modelData.align || "left"
                elide: Text.ElideRight
            }
        }
    }
    Rectangle { id: rule; anchors.top: captions.bottom; width: parent.width; height: 1; color: "#33363F" }
    ListView {
        id: listCmp
        objectName: "listCmp"
        anchors.top: rule.bottom; anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        model: list.model
        Accessible.name: list.accessibleName
        delegate: Item {
            id: rowItem
            required property int index
            required property var texts
            required property var colors
            required property bool marked
            required property string rowName
            width: listCmp.width
            height: list.rowHeight
            Accessible.role: list.tappable ? Accessible.Button : Accessible.Row
            Accessible.name: rowItem.rowName
            Accessible.onPressAction: rowItem.tap()
            function tap() {
                if (!list.tappable)
                    return
                list.selectedIndex = rowItem.index
                list.rowTapped(rowItem.index)
            }
            Rectangle { anchors.fill: parent; color: rowItem.index % 2 ? "#20232A" : "transparent" }
            Row {
                id: cells
                anchors.fill: parent
                anchors.margins: list.padding
                anchors.rightMargin: list.padding + (list.hasChevron ? 20 : 0)
                // Made only in lists that mark rows: a row is made often while a long list scrolls.
                Loader {
                    active: list.hasMarker
                    visible: list.hasMarker
                    width: 20; height: parent.height
                    sourceComponent: Item {
                        MedalIcon { objectName: "medalIcon"; decorative: true; anchors.centerIn: parent; width: 16; height: 16; visible: rowItem.marked }
                    }
                }
                Repeater {
                    model: list.columns.length
                    LabelHelper {
                        required property int index
                        width: (cells.width - (list.hasMarker ? 20 : 0)) * list.columns[index].width
                        height: parent.height
                        text: index < rowItem.texts.length ? rowItem.texts[index] : ""
                        color: index < rowItem.colors.length && rowItem.colors[index] !== "" ? rowItem.colors[index] : "#EEEEEE"
                        leftPadding: 4; rightPadding: 4
                        size: 12
                        horizontalAlign: list.columns[index].align || "left"
                        elide: Text.ElideRight
                    }
                }
            }
            ChevronRightIcon {
                decorative: true
                visible: list.hasChevron
                anchors.right: parent.right; anchors.rightMargin: list.padding
                anchors.verticalCenter: parent.verticalCenter
                width: 16; height: 16
            }
            TapHandler { enabled: list.tappable; onTapped: rowItem.tap() }
        }
    }
    NoRecords {
        objectName: "noRecords"
        anchors.top: rule.bottom
        width: parent.width
        visible: list.noRecords
    }
}
