import QtQuick
import Felt

// Keeps a field's error bubble on the pop-up layer: a bubble made before is
// discarded, no error shows none, the bubble prefers to sit above the field.
QtObject {
    id: host
    property Item field: null
    property string errorString: ""
    property bool isTopErrorString: true
    property Item bubble: null

    function update() {
        if (bubble) { PopupManager.removePopUp(bubble, true); bubble = null }
        if (!field || errorString === "" || !field.visible || !PopupManager.layer) return
        var b = PopupManager.pop("ErrorBubble", { text: errorString }, false, false)
        if (!b) return
        bubble = b
        place()
    }
    function place() {
        if (!bubble || !field || !PopupManager.layer) return
        var p = field.mapToItem(PopupManager.layer, 0, 0)
        var above = p.y - bubble.height - 2
        var useAbove = isTopErrorString ? above >= 0 : false
        bubble.pointsDown = useAbove
        bubble.x = Math.max(0, Math.min(PopupManager.layer.width - bubble.width, p.x))
        bubble.y = useAbove ? above : p.y + field.height + 2
    }
    onErrorStringChanged: update()
    Component.onDestruction: if (bubble) PopupManager.removePopUp(bubble, true)
}
