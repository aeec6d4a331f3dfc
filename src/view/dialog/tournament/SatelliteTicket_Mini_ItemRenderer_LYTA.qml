import QtQuick
import Felt

// One ticket kind of a prize schedule: its id and how many are awarded.
Rectangle {
    id: row
    property var rowData: null
    readonly property bool hasData: rowData !== null && rowData !== undefined
    signal triggered()
    Accessible.role: Accessible.Button
    Accessible.name: hasData ? "#" + rowData.satelliteTicketID + " × " + rowData.numberAwarded : ""
    Accessible.onPressAction: if (row.hasData) row.triggered()
    height: 46
    radius: 8
    color: tap.pressed ? "#2A303A" : "#22262E"
    Rectangle {
        id: ticketIcon
        x: 8; width: 30; height: 20; radius: 4
        anchors.verticalCenter: parent.verticalCenter
        color: "transparent"; border.color: Theme.yellow; border.width: 2
        Rectangle { anchors.centerIn: parent; width: 2; height: 12; color: Theme.yellow; opacity: 0.7 }
    }
    LabelHelper {
        objectName: "satelliteTicketIDLabel"
        anchors.left: ticketIcon.right; anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: row.hasData ? "#" + row.rowData.satelliteTicketID : ""
        size: 14; bold: true; color: "#EEEEEE"
    }
    LabelHelper {
        objectName: "numberAwardedLabel"
        anchors.right: chevron.left; anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: row.hasData ? "× " + row.rowData.numberAwarded : ""
        size: 14; bold: true; color: Theme.yellow
    }
    ChevronRightIcon {
        id: chevron
        decorative: true
        anchors.right: parent.right; anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 22; height: 22
    }
    TapHandler { id: tap; onTapped: if (row.hasData) row.triggered() }
}
