import QtQuick
import Felt
import FeltScreens

// The jackpot label of a table: the jackpot's name over its live amount, on a
// small gold-edged plate. A tap opens the jackpot's information screen.
Rectangle {
    id: tableLabel
    objectName: "bbjWidget"
    property BBJTable widget: null
    visible: widget !== null && widget.visible
    width: Math.max(nameLabel.implicitWidth, amount.implicitWidth) + 22
    height: 34
    radius: 8
    gradient: Gradient {
        GradientStop { position: 0; color: "#7A1538" }
        GradientStop { position: 1; color: "#4A0D26" }
    }
    border.color: "#D9A93A"; border.width: 1
    Accessible.role: Accessible.Button
    Accessible.name: nameLabel.text
    Accessible.onPressAction: tableLabel.widget.labelTriggered()

    Column {
        anchors.centerIn: parent
        spacing: -1
        LabelHelper {
            id: nameLabel
            objectName: "bbjLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 150)
            text: tableLabel.widget ? tableLabel.widget.bbjName : ""
            size: 10; bold: true; color: "#F2D27A"
            elide: Text.ElideRight
        }
        LabelHelper {
            id: amount
            objectName: "amountLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: tableLabel.widget ? tableLabel.widget.amountLabel : ""
            size: 14; bold: true; color: "#FFD54A"
        }
    }
    // A finger's 40 px, past the plate's edges.
    TouchArea { onClicked: tableLabel.widget.labelTriggered() }
}
