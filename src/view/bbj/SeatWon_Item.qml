import QtQuick
import Felt

// One award row: the player and share type, the amount, the hand.
Item {
    id: item
    property alias nicknameLabel: nicknameLabel
    property alias typeLabel: typeLabel
    property alias amountLabel: amountLabel
    property alias handLabel: handLabel
    property int type: -1
    readonly property color typeColor: ["#FFD54A", "#FF5C7A", "#4FC3F7", "#81C784"][type] || "#9EA3AE"

    Rectangle { anchors.fill: parent; radius: 8; color: "#24262E"; border.color: "#30333C" }
    Rectangle { x: 0; y: 6; width: 3; height: parent.height - 12; radius: 1.5; color: item.typeColor }
    Row {
        anchors.fill: parent
        anchors.leftMargin: 12; anchors.rightMargin: 12
        spacing: 10
        Column {
            width: parent.width * 0.34
            anchors.verticalCenter: parent.verticalCenter
            LabelHelper {
                id: nicknameLabel
                objectName: "nicknameLabel"
                width: parent.width
                size: 13; bold: true; color: "white"
                horizontalAlign: "left"; elide: Text.ElideRight
            }
            LabelHelper {
                id: typeLabel
                objectName: "typeLabel"
                width: parent.width
                size: 10; bold: true; color: item.typeColor
                horizontalAlign: "left"; elide: Text.ElideRight
            }
        }
        LabelHelper {
            id: handLabel
            objectName: "handLabel"
            width: parent.width * 0.66 - 10 - amountLabel.width - 10
            height: parent.height
            size: 11; color: "#AEB2BB"
            horizontalAlign: "left"; elide: Text.ElideRight
        }
        LabelHelper {
            id: amountLabel
            objectName: "amountLabel"
            height: parent.height
            size: 14; bold: true; color: "#FFD54A"
        }
    }
}
