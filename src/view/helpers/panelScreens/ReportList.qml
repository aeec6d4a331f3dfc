import QtQuick
import Felt

// A report list: the column captions, the rows of a ReportListModel (each row's
// labels side by side, inset by `padding`) and the no-records marker. Column
// widths are fractions of the row; a text longer than its column takes more
// lines, broken between words only (a word or number too wide for its column
// is drawn smaller), and its row grows, since what a report shows is never cut
// short. On a
// wide stage the rows keep their columns together in the middle. A tap raises
// rowTapped when the list is tappable; the selected row has no look of its own.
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

    // The width the rows are drawn at, centred in the list.
    readonly property real rowsWidth: Math.min(width, Theme.listWidth)
    // The columns' widths: each its share of the row, but wide enough for the
    // longest word or number of its caption and of the rows shown so far.
    readonly property real cellsWidth: rowsWidth - 2 * padding - (hasMarker ? 20 : 0) - (hasChevron ? 20 : 0)
    readonly property var captionRooms: {
        var rooms = []
        for (var i = 0; i < columns.length; ++i)
            rooms.push(WordFit.leastRoom(columns[i].title, Theme.fontFamily, true))
        return rooms
    }
    readonly property var columnWidths: {
        var shares = [], least = []
        var rooms = list.model && list.model.leastRooms ? list.model.leastRooms : []
        for (var i = 0; i < columns.length; ++i) {
            shares.push(columns[i].width)
            var room = Math.max(captionRooms[i], i < rooms.length ? rooms[i] : 0)
            least.push(Math.ceil(room) + 8) // the labels' side padding
        }
        return WordFit.columnWidths(shares, least, cellsWidth)
    }
    // The tallest of a row's texts.
    function tallestOf(cells) {
        var m = 0
        for (var i = 0; i < cells.children.length; ++i)
            m = Math.max(m, cells.children[i].implicitHeight || 0)
        return m
    }
    Item {
        id: captionBar
        anchors.horizontalCenter: parent.horizontalCenter
        width: list.rowsWidth; height: Math.max(24, list.tallestOf(captions))
        // Anchored, so a right-to-left language swaps the marker's and the chevron's room.
        Row {
            id: captions
            objectName: "captions"
            anchors.left: parent.left; anchors.leftMargin: list.padding + (list.hasMarker ? 20 : 0)
            anchors.right: parent.right; anchors.rightMargin: list.padding + (list.hasChevron ? 20 : 0)
            height: parent.height
            Repeater {
                model: list.columns
                LabelHelper {
                    required property var modelData
                    required property int index
                    width: list.columnWidths[index] || 0
                    y: (captions.height - height) / 2
                    text: modelData.title
                    leftPadding: 4; rightPadding: 4; topPadding: 2; bottomPadding: 2
                    size: 11; bold: true; color: "#9A9DA6"
                    horizontalAlign: modelData.align || "left"
                    identifies: true
                    fitsWords: true
                }
            }
        }
    }
    Rectangle { id: rule; anchors.top: captionBar.bottom; width: parent.width; height: 1; color: "#33363F" }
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
            height: Math.max(list.rowHeight, list.tallestOf(cells) + 2 * list.padding)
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
                anchors.left: parent.left; anchors.leftMargin: (rowItem.width - list.rowsWidth) / 2 + list.padding
                anchors.right: parent.right; anchors.rightMargin: (rowItem.width - list.rowsWidth) / 2 + list.padding + (list.hasChevron ? 20 : 0)
                y: list.padding
                height: rowItem.height - 2 * list.padding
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
                    // At its own height, centred: a label sized to the row would feed
                    // the row's height back into itself.
                    LabelHelper {
                        required property int index
                        width: list.columnWidths[index] || 0
                        y: (cells.height - height) / 2
                        text: index < rowItem.texts.length ? rowItem.texts[index] : ""
                        color: index < rowItem.colors.length && rowItem.colors[index] !== "" ? rowItem.colors[index] : "#EEEEEE"
                        leftPadding: 4; rightPadding: 4
                        size: 12
                        horizontalAlign: list.columns[index].align || "left"
                        identifies: true
                        fitsWords: true
                    }
                }
            }
            ChevronRightIcon {
                decorative: true
                visible: list.hasChevron
                anchors.right: parent.right; anchors.rightMargin: (rowItem.width - list.rowsWidth) / 2 + list.padding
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
