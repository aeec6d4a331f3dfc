import QtQuick
import Felt

// The label of a tab: it names the tab, so a long one takes more lines, then a
// smaller size, before it would be cut; it never spills into the next tab and
// breaks only between words (its bar gives each word the room it needs). Its
// box's height bounds the lines: a line count would stop the size from fitting.
LabelHelper {
    identifies: true
    wrapMode: Text.WordWrap
    fontSizeMode: Text.Fit
    minimumPixelSize: 10
    elide: Text.ElideRight
    lineHeight: 0.95
}
