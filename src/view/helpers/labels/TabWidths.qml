import QtQuick
import Felt

// The widths of a tab bar's tabs, so that no label's word is broken across
// lines: an even share each while every label's longest word fits one; else a
// tab whose word needs more takes what it needs and the others share the rest;
// short of room for all, each gives up in proportion and its label shrinks.
QtObject {
    id: fit
    property var labels: []
    property real available: 0
    // The labels' size; they are measured bold, as the selected one is drawn.
    property real size: 12
    // What a label's box leaves of its tab, both sides together.
    property real margin: 8
    // The font is named so that a new family measures the labels anew.
    readonly property var widths: metrics.font.family !== "" ? share(labels, available) : []

    property FontMetrics metrics: FontMetrics { font.family: Theme.fontFamily; font.pixelSize: fit.size; font.bold: true }

    // The tab's width, an even share until the widths are known.
    function widthOf(index) {
        return index < widths.length ? widths[index] : available / Math.max(1, labels.length)
    }
    function longestWord(text) {
        var words = String(text).split(/\s+/)
        var most = 0
        for (var i = 0; i < words.length; ++i)
            most = Math.max(most, Math.ceil(metrics.advanceWidth(words[i])))
        return most
    }
    function share(labels, available) {
        var n = labels.length
        if (n === 0 || available <= 0)
            return []
        var need = []
        var total = 0
        for (var i = 0; i < n; ++i) {
            need.push(longestWord(labels[i]) + margin)
            total += need[i]
        }
        var out = []
        if (total >= available) {
            for (var k = 0; k < n; ++k)
                out.push(need[k] * available / total)
            return out
        }
        // The tabs that need more than an even share of what the others leave keep their need.
        var keeps = []
        for (var j = 0; j < n; ++j)
            keeps.push(false)
        var each = available / n
        for (var changed = true; changed;) {
            changed = false
            var kept = 0, others = 0
            for (var a = 0; a < n; ++a) {
                if (keeps[a]) kept += need[a]
                else ++others
            }
            each = (available - kept) / Math.max(1, others)
            for (var b = 0; b < n; ++b)
                if (!keeps[b] && need[b] > each) {
                    keeps[b] = true
                    changed = true
                }
        }
        for (var c = 0; c < n; ++c)
            out.push(keeps[c] ? need[c] : each)
        return out
    }
}
