import QtQuick
import Felt

// Keeps a field's error bubble on the pop-up layer: a bubble made before is
// discarded, no error shows none, and the bubble sits on the first side of
// the field, in `sides` order, where it fits.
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
    // Sides in order of preference; the first where the bubble fits on the
    // layer wins, and with none the first is used.
    readonly property var sides: isTopErrorString ? ["above", "below", "left", "right"]
                                                  : ["below", "above", "right", "left"]
    function place() {
        if (!bubble || !field || !PopupManager.layer) return
        var layer = PopupManager.layer
        var p = field.mapToItem(layer, 0, 0)
        var gap = 2
        var spots = {
            above: { x: p.x, y: p.y - bubble.height - gap },
            below: { x: p.x, y: p.y + field.height + gap },
            left: { x: p.x - bubble.width - gap, y: p.y + (field.height - bubble.height) / 2 },
            right: { x: p.x + field.width + gap, y: p.y + (field.height - bubble.height) / 2 }
        }
        function fits(s) {
            var q = spots[s]
            var hx = (s === "above" || s === "below") ? Math.max(0, Math.min(layer.width - bubble.width, q.x)) : q.x
            return hx >= 0 && q.y >= 0 && hx + bubble.width <= layer.width && q.y + bubble.height <= layer.height
        }
        var side = sides[0]
        for (var i = 0; i < sides.length; ++i)
            if (fits(sides[i])) { side = sides[i]; break }
        var q = spots[side]
        bubble.side = side
        bubble.x = Math.max(0, Math.min(layer.width - bubble.width, q.x))
        bubble.y = Math.max(0, Math.min(layer.height - bubble.height, q.y))
    }
    onErrorStringChanged: update()
    Component.onDestruction: if (bubble) PopupManager.removePopUp(bubble, true)
}
