import QtQuick
import Felt

// A framed button filled with a vertical two-colour gradient that is mixed
// towards another colour when pressed or disabled.
Item {
    id: button
    property color topColor: "black"
    property color bottomColor: "black"
    property color borderColor: "black"
    property real borderSize: 4
    property color downEndColor: "black"
    property real downEndRatio: 0.25
    property color disabledEndColor: "black"
    property real disabledEndRatio: 0.25
    property color disabledFontEndColor: "black"
    property real disabledFontEndRatio: 0.25
    property string text: ""
    property real size: 12
    property color color: Theme.defaultTextColor
    property bool bold: false
    property string font: Theme.fontFamily
    property bool isDropshadow: false
    property bool maintainAspectRatio: false
    property bool isEnabled: true
    property int currentStateVesk: isEnabled ? 0 : 2
    property alias label: label
    signal triggered()

    function mix(a, b, r) {
        return Qt.rgba(a.r + (b.r - a.r) * r, a.g + (b.g - a.g) * r, a.b + (b.b - a.b) * r, 1)
    }
    readonly property color topLeftColor: currentStateVesk === 1 ? mix(topColor, downEndColor, downEndRatio)
                                        : currentStateVesk === 2 ? mix(topColor, disabledEndColor, disabledEndRatio) : topColor
    readonly property color bottomLeftColor: currentStateVesk === 1 ? mix(bottomColor, downEndColor, downEndRatio)
                                           : currentStateVesk === 2 ? mix(bottomColor, disabledEndColor, disabledEndRatio) : bottomColor
    readonly property color topRightColor: topLeftColor
    readonly property color bottomRightColor: bottomLeftColor
    readonly property color labelColor: currentStateVesk === 2 ? mix(color, disabledFontEndColor, disabledFontEndRatio) : color

    implicitWidth: 160
    implicitHeight: 44
    onIsEnabledChanged: currentStateVesk = isEnabled ? 0 : 2
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Accessible.onPressAction: if (button.enabled) button.triggered()

    Rectangle { visible: button.isDropshadow; x: 2; y: 2; width: parent.width; height: parent.height; radius: 4; color: "#66000000" }
    Rectangle { anchors.fill: parent; color: button.borderColor; radius: 4 }
    Rectangle {
        anchors.fill: parent
        anchors.margins: button.borderSize
        radius: 2
        gradient: Gradient {
            GradientStop { position: 0; color: button.topLeftColor }
            GradientStop { position: 1; color: button.bottomLeftColor }
        }
        LabelHelper {
            id: label
            anchors.fill: parent
            text: button.text; size: button.size; color: button.labelColor; bold: button.bold; fontFamily: button.font
        }
    }
    TouchArea {
        enabled: button.isEnabled
        preventStealing: true
        onPressed: if (button.currentStateVesk !== 1) button.currentStateVesk = 1
        onReleased: { if (button.currentStateVesk !== 0) button.currentStateVesk = 0; button.triggered() }
        onCanceled: if (button.isEnabled) button.currentStateVesk = 0
    }
}
