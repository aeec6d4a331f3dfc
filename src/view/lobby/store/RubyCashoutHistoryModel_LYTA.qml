import QtQuick
import Felt

// One cash-out request: state badge, amount, date of the state.
Item {
    id: row
    property string stateText: ""
    property color stateColor: "transparent"
    property var amount: undefined
    property string stateDate: ""
    height: 44
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#2A2D35" }
    Row {
        anchors.fill: parent; anchors.leftMargin: 10; anchors.rightMargin: 10
        spacing: 10
        Rectangle {
            objectName: "stateBadge"
            anchors.verticalCenter: parent.verticalCenter
            width: 96; height: 26; radius: 6
            color: row.stateColor
            LabelHelper { objectName: "stateLabel"; anchors.fill: parent; text: row.stateText; size: 12; bold: true; color: "white" }
        }
        MoneyFormatLabel {
            objectName: "amountLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: 100
            money: row.amount
            size: 14; bold: true; horizontalAlign: "right"
        }
        LabelHelper {
            objectName: "dateLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 96 - 100 - 40
            text: row.stateDate
            size: 12; color: "#C9CCD3"; horizontalAlign: "right"; elide: Text.ElideRight
        }
    }
}
