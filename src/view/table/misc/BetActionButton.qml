import QtQuick
import Felt

// A large action button of the bet panel: a caption over an optional amount.
Rectangle {
    id: actionButton
    property string text: ""
    property string amount: ""
    property color topColor: "#3A3D46"
    property color bottomColor: "#1E2026"
    property color labelColor: "white"
    property int size: 16
    property bool enabledLook: true
    signal clicked()
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (actionButton.enabled) actionButton.clicked()
    width: 132; height: 54
    radius: 10
    opacity: enabledLook ? 1 : 0.45
    gradient: Gradient {
        GradientStop { position: 0; color: mouse.pressed ? actionButton.bottomColor : actionButton.topColor }
        GradientStop { position: 1; color: actionButton.bottomColor }
    }
    border.color: Qt.darker(actionButton.bottomColor, 1.6)
    border.width: 1.5
    Column {
        anchors.centerIn: parent
        spacing: 0
        LabelHelper {
            anchors.horizontalCenter: parent.horizontalCenter
            text: actionButton.text
            size: actionButton.size; bold: true
            color: actionButton.labelColor
        }
        LabelHelper {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: actionButton.amount !== ""
            text: actionButton.amount
            size: 14; bold: true
            color: actionButton.labelColor
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: actionButton.enabledLook
        onClicked: actionButton.clicked()
    }
}
