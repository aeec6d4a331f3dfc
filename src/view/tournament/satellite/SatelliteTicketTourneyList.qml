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
    ListView {
        id: list
        objectName: group.listName
        anchors.fill: parent
        anchors.topMargin: 8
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
