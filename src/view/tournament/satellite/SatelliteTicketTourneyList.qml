import QtQuick
import QtQuick.Controls.Basic
import Felt

// One of the ticket screens' tournament lists, with a placeholder when it is empty.
Item {
    id: group
    property var rows: []
    property string listName: ""
    property var tr
    signal rowTapped(int row)
    // On a wide stage the rows keep a list's width in the middle.
    ListView {
        id: list
        objectName: group.listName
        anchors.top: parent.top; anchors.topMargin: 8; anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.listWidth)
        clip: true
        spacing: 6
        model: group.rows
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        delegate: SatelliteTicketAsEntranceOrPrizeTypeModel_ItemRenderer_LYTA {
            required property var modelData
            required property int index
            width: list.width
            rowData: modelData
            rowIndex: index
            onTriggered: group.rowTapped(index)
        }
    }
    NoRecords {
        objectName: "noRecords"
        width: parent.width
        visible: group.rows.length === 0
    }
}
