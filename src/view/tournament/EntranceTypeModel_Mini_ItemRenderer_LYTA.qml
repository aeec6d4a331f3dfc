import QtQuick
import Felt

// One way to enter; a satellite option shows in yellow and leads to its ticket.
Item {
    id: row
    property var rowData: null
    property int rowIndex: -1
    signal tapped(int index)
    width: parent ? parent.width : 300
    height: 36
    LabelHelper {
        objectName: "entranceLabel"
        anchors.fill: parent
        text: row.rowData ? row.rowData.lobbyGridLabel : ""
        color: row.rowData && row.rowData.isSatellite ? Theme.yellow : "#EEEEEE"
        size: 13; horizontalAlign: "left"; elide: Text.ElideRight
    }
    MouseArea { anchors.fill: parent; onClicked: row.tapped(row.rowIndex) }
}
