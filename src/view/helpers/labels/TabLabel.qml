import QtQuick
import Felt

// The label of a tab: it names the tab, so a long one takes two lines, then a
// smaller size, before it would be cut; it never spills into the next tab.
LabelHelper {
    identifies: true
    fitsWords: true
    maximumLineCount: 2
    fontSizeMode: Text.Fit
    minimumPixelSize: 10
    elide: Text.ElideRight
    lineHeight: 0.95
}
