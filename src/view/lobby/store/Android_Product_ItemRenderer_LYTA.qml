import QtQuick
import Felt

// A gold package: its gold, the store's price, a chevron.
Item {
    id: row
    property string goldText: ""
    property string priceText: ""
    signal triggered()
    height: 64
    Accessible.role: Accessible.Button
    Accessible.name: goldText + " " + priceText
    Accessible.onPressAction: row.triggered()
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#2A2D35" }
    Row {
        anchors.fill: parent; anchors.leftMargin: 12; anchors.rightMargin: 12
        spacing: 12
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 36; height: 36; radius: 18
            color: "#FFC400"; border.color: "#B28900"; border.width: 3
        }
        LabelHelper {
            objectName: "goldLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 36 - 110 - 30 - 60
            text: row.goldText; size: 18; bold: true; color: "white"; horizontalAlign: "left"
        }
        LabelHelper {
            objectName: "priceLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: 110
            text: row.priceText; size: 16; color: Theme.yellow; horizontalAlign: "right"
        }
        ChevronRightIcon { decorative: true; anchors.verticalCenter: parent.verticalCenter; width: 30; height: 30 }
    }
    MouseArea { anchors.fill: parent; onClicked: row.triggered() }
}
