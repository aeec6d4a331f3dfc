import QtQuick
import Felt

// The dim layer under a modal pop-up; it swallows every touch.
Rectangle {
    anchors.fill: parent
    color: "black"
    opacity: Theme.overlayOpacity
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onWheel: (wheel) => wheel.accepted = true
    }
}
