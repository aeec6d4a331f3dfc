import QtQuick
import FeltStart

// The side drawer, above every screen; it slides in from the left (from the
// right when the layout is mirrored).
Item {
    id: drawer
    anchors.fill: parent
    visible: false
    property alias logic: logic
    property int hideCallId: 0
    Drawer { id: logic }

    // How far the menu is in (0 out, 1 in) and how dark the screen behind it is.
    property real slide: 0
    property real dim: 0

    function show() {
        // A show cancels a pending hide and its tweens.
        if (hideCallId) { Scheduler.cancel(hideCallId); hideCallId = 0 }
        hideAnim.stop()
        logic.showing()
        // The menu is made the first time it shows: the start-up doesn't wait for it.
        if (!content.active) {
            content.setSource("qrc:/qt/qml/Felt/view/drawer/DrawerMenu.qml", { drawer: drawer, logic: logic })
            content.active = true
        }
        drawer.visible = true
        showAnim.restart()
    }
    function hide() {
        showAnim.stop()
        hideAnim.restart()
        if (hideCallId) Scheduler.cancel(hideCallId)
        hideCallId = Scheduler.delayedCall(0.35, function() { hideCallId = 0; drawer.visible = false }, drawer)
    }
    function toggle() { if (drawer.visible) hide(); else show() }
    function tr(key) { return Texts.get(key, Texts.revision) }

    Loader {
        id: content
        anchors.fill: parent
        active: false
    }

    ParallelAnimation {
        id: showAnim
        NumberAnimation { target: drawer; property: "dim"; to: 0.6; duration: 300 }
        NumberAnimation { target: drawer; property: "slide"; to: 1; duration: 300 }
    }
    ParallelAnimation {
        id: hideAnim
        NumberAnimation { target: drawer; property: "dim"; to: 0; duration: 250 }
        NumberAnimation { target: drawer; property: "slide"; to: 0; duration: 250 }
    }
}
