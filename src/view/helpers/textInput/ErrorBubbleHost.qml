import QtQuick
import Felt
import FeltScreens

// Keeps a field's error bubble on the pop-up layer: a bubble made before is
// discarded, no error shows none, and the bubble sits on the first side of
// the field, in `sides` order, where it fits and leaves the field's caption
// readable. It follows the field when its form or dialog scrolls or moves,
// and hides while the field is scrolled out of view.
QtObject {
    id: host
    property Item field: null
    // The field's caption, when one names it from beside or above it.
    property Item caption: null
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
    function rectIn(item, layer) {
        var p = item.mapToItem(layer, 0, 0)
        return { x: p.x, y: p.y, w: item.width, h: item.height }
    }
    function meets(a, b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h }
    // What of the field its clipping views (a scrolled form, a dialog's body) leave in sight.
    function inSight(f, layer) {
        for (var p = field.parent; p; p = p.parent)
            if (p.clip && !meets(f, rectIn(p, layer))) return false
        return true
    }
    function place() {
        if (!bubble || !field || !PopupManager.layer) return
        var layer = PopupManager.layer
        var f = rectIn(field, layer)
        bubble.visible = field.visible && inSight(f, layer)
        var gap = 2
        var bw = bubble.width, bh = bubble.height
        var cap = caption && caption.visible && caption.width > 0 ? rectIn(caption, layer) : null
        var spots = {
            above: { x: f.x, y: f.y - bh - gap },
            below: { x: f.x, y: f.y + f.h + gap },
            left: { x: f.x - bw - gap, y: f.y + (f.h - bh) / 2 },
            right: { x: f.x + f.w + gap, y: f.y + (f.h - bh) / 2 }
        }
        function onLayer(q) { return q.x >= 0 && q.y >= 0 && q.x + bw <= layer.width && q.y + bh <= layer.height }
        function clearsCaption(q) { return !cap || !meets({ x: q.x, y: q.y, w: bw, h: bh }, cap) }
        // A spot for the side, or none: above and below slide along the field,
        // beside the caption when it would be covered, and stay over the field.
        function spotFor(s) {
            var q = spots[s]
            if (s !== "above" && s !== "below")
                return onLayer(q) && clearsCaption(q) ? q : null
            var xs = [Math.max(0, Math.min(layer.width - bw, q.x))]
            if (cap) xs.push(cap.x + cap.w + 6, cap.x - bw - 6)
            for (var i = 0; i < xs.length; ++i) {
                var c = { x: xs[i], y: q.y }
                var overField = c.x + 20 <= f.x + f.w && c.x + bw - 20 >= f.x
                if (overField && onLayer(c) && clearsCaption(c)) return c
            }
            return null
        }
        var side = sides[0], q = null
        for (var i = 0; i < sides.length && !q; ++i) {
            q = spotFor(sides[i])
            if (q) side = sides[i]
        }
        if (!q) q = spots[side]
        bubble.side = side
        bubble.x = Math.round(Math.max(0, Math.min(layer.width - bw, q.x)))
        bubble.y = Math.round(Math.max(0, Math.min(layer.height - bh, q.y)))
    }
    property SceneMoveWatch watch: SceneMoveWatch {
        item: host.field
        active: host.bubble !== null
        onMoved: host.place()
    }
    onErrorStringChanged: update()
    Component.onDestruction: if (bubble) PopupManager.removePopUp(bubble, true)
}
