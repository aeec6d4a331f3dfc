import QtQuick
import Felt

// The row renderer of the won dialog's list: one SeatWon_Item inset by
// `padding`; its texts come from the row only while it has data and a list.
Item {
    id: renderer
    property var rowData: null
    property var owner: null
    property real padding: 0
    readonly property bool hasRow: rowData !== null && rowData !== undefined && owner !== null && owner !== undefined
    property alias seatWonItem: seatWonItem
    height: 42

    SeatWon_Item {
        id: seatWonItem
        anchors.fill: parent
        anchors.margins: renderer.padding
        type: renderer.hasRow ? renderer.rowData.type : -1
        nicknameLabel.text: renderer.hasRow ? renderer.rowData.nickname : ""
        typeLabel.text: renderer.hasRow ? renderer.rowData.typeString : ""
        amountLabel.text: renderer.hasRow ? renderer.rowData.amountString : ""
        handLabel.text: renderer.hasRow ? renderer.rowData.handLabelString : ""
    }
}
