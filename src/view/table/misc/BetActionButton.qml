import QtQuick
import Felt

// A large action button of the bet panel: a caption over an optional amount.
// `u` is the screen pixels of one design pixel: the button is laid out at its
// drawn size, so what assistive technology reads of it is where it is drawn.
// A narrow button breaks its caption between words and draws it smaller,
// never under 10 px.
Rectangle {
    id: actionButton
    property string text: ""
    property string amount: ""
    property color topColor: "#3A3D46"
    property color bottomColor: "#1E2026"
    property color labelColor: "white"
    property int size: 16
    property real u: 1
    property bool enabledLook: true
    signal clicked()
    Accessible.role: Accessible.Button
    Accessible.name: amount !== "" ? text + " " + amount : text
    Accessible.onPressAction: if (actionButton.enabledLook) actionButton.clicked()
    width: 132 * u; height: 54 * u
    radius: 10 * u
    opacity: enabledLook ? 1 : 0.45
    gradient: Gradient {
        GradientStop { position: 0; color: mouse.pressed ? actionButton.bottomColor : actionButton.topColor }
        GradientStop { position: 1; color: actionButton.bottomColor }
    }
    border.color: Qt.darker(actionButton.bottomColor, 1.6)
    border.width: 1.5
    readonly property real amountHeight: amount !== "" ? Math.max(12, Math.floor(14 * u)) * 1.25 : 0
    Column {
        anchors.centerIn: parent
        width: parent.width - 8
        spacing: 0
        LabelHelper {
            id: caption
            width: parent.width
            height: actionButton.height - 4 - actionButton.amountHeight
            text: actionButton.text
            size: Math.max(10, Math.floor(actionButton.size * actionButton.u))
            bold: true
            color: actionButton.labelColor
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
        }
        LabelHelper {
            width: parent.width
            height: actionButton.amountHeight
            visible: actionButton.amount !== ""
            text: actionButton.amount
            size: Math.max(10, Math.floor(14 * actionButton.u))
            bold: true
            color: actionButton.labelColor
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
    }
    // A finger's 40 px at the least, past the drawn button where it is lower.
    TouchArea {
        id: mouse
        enabled: actionButton.enabledLook
        onClicked: actionButton.clicked()
    }
}
