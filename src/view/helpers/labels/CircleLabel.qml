import QtQuick
import Felt

// A round badge with a short text.
Item {
    id: badge
    property color color: "black"
    property color labelColor: "black"
    property string text: ""
    property real size: 12
    property bool bold: false
    property bool touchable: true
    property alias label: label
    signal triggered()

    implicitWidth: 24
    implicitHeight: 24
    Accessible.name: badge.text

    function updateSize(s) { label.size = s }

    Rectangle {
        id: circleImage
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: badge.color
    }
    LabelHelper {
        id: label
        anchors.fill: parent
        text: badge.text
        color: badge.labelColor
        bold: badge.bold
        Component.onCompleted: size = badge.size
    }
    TouchArea {
        enabled: badge.touchable
        preventStealing: true
        onReleased: badge.triggered()
    }
}
