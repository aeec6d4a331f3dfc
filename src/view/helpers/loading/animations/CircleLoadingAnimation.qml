import QtQuick
import Felt
import FeltScreens

// Two growing circles that fade as they widen. They grow on the frame clock,
// one step a frame, so they stand still in the background; the step is held
// only while they are shown, so a hidden one keeps no clock ticking.
Item {
    id: anim
    property real speed: 1
    property color colorCircle: "#FFC400"
    property color colorBackground: "#444444"
    property real rect1_width: 0
    property real rect2_width: width / 2
    property int frameHandler: 0
    property bool disposed: false
    clip: true
    enabled: false
    implicitWidth: 100; implicitHeight: 100

    function restart() { rect1_width = 0; rect2_width = width / 2 }
    function step() {
        rect1_width += speed; rect2_width += speed
        if (rect1_width > width) rect1_width = 5
        if (rect2_width > width) rect2_width = 5
    }
    function stop() {
        if (frameHandler !== 0) Scheduler.cancel(frameHandler)
        frameHandler = 0
    }
    function start() {
        if (frameHandler === 0 && !disposed && visible)
            frameHandler = Scheduler.addFrameHandler(function() { anim.step() }, anim)
    }
    function dispose() {
        disposed = true
        stop()
    }
    Component.onCompleted: {
        restart()
        start()
    }
    Component.onDestruction: dispose()
    // Shown again: the circles start over.
    onVisibleChanged: {
        if (visible) {
            restart()
            start()
        } else {
            stop()
        }
    }

    Rectangle {
        anchors.centerIn: parent; width: anim.rect1_width; height: width; radius: width / 2
        color: anim.colorBackground; opacity: Math.max(0, 1 - anim.rect1_width / 100)
    }
    Rectangle {
        anchors.centerIn: parent; width: anim.rect2_width; height: width; radius: width / 2
        color: anim.colorCircle; opacity: Math.max(0, 1 - anim.rect2_width / 100)
    }
}
