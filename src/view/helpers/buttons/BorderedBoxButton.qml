import QtQuick
import Felt

// A flat box with a frame whose fill follows the state (UP 0, DOWN 1,
// DISABLED 2). A touch that began on it raises triggered() when it ends,
// wherever the finger is lifted; a disabled button ignores touches.
Item {
    id: button
    property color borderColor: "black"
    property real borderSize: 4
    property color upBackgroundColor: "black"
    property color downBackgroundColor: "black"
    property color disabledBackgroundColor: "black"
    property string text: ""
    property real size: 12
    property color color: Theme.defaultTextColor
    property bool bold: false
    property string font: Theme.fontFamily
    property bool isDropshadow: false
    property bool maintainAspectRatio: false
    property bool isEnabled: true
    property int currentStateVesk: isEnabled ? 0 : 2
    readonly property color currentFill: currentStateVesk === 1 ? downBackgroundColor
                                       : currentStateVesk === 2 ? disabledBackgroundColor : upBackgroundColor
    property alias skin: skin
    default property alias content: inner.data
    signal triggered()

    implicitWidth: 160
    implicitHeight: 44
    onIsEnabledChanged: currentStateVesk = isEnabled ? 0 : 2
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Accessible.onPressAction: if (button.enabled) button.triggered()

    Rectangle {
        visible: button.isDropshadow
        x: 2; y: 2; width: parent.width; height: parent.height
        color: "#66000000"
    }
    BorderBackgroundSkin {
        id: skin
        anchors.fill: parent
        isDrawBackground: true
        backgroundColor: button.currentFill
        // Frame colour and thickness are read once, when the button is created.
        Component.onCompleted: { borderColor = button.borderColor; borderSize = button.borderSize }
    }
    Item {
        id: inner
        anchors.fill: parent
        LabelHelper {
            id: baseLabel
            anchors.fill: parent
            text: button.text; size: button.size; color: button.color; bold: button.bold; fontFamily: button.font
        }
    }
    property alias baseLabel: baseLabel
    TouchArea {
        enabled: button.isEnabled
        preventStealing: true
        onPressed: if (button.currentStateVesk !== 1) button.currentStateVesk = 1
        onReleased: { if (button.currentStateVesk !== 0) button.currentStateVesk = 0; button.triggered() }
        onCanceled: if (button.isEnabled) button.currentStateVesk = 0
    }
}
