import QtQuick
import Felt

// The title of a screen, a dialog or a header: it names what they are about,
// so a long one takes two lines, then a smaller size, before it is cut.
LabelHelper {
    identifies: true
    wrapMode: Text.WordWrap
    maximumLineCount: 2
    fontSizeMode: Text.Fit
    minimumPixelSize: 11
    elide: Text.ElideRight
}
