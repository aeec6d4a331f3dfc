import QtQuick
import Felt

// A text of a lobby list row: the look of LabelHelper without its touch area and
// start-up script, as a whole push makes every row on show again. Plain text only.
Text {
    property real size: 12
    property bool bold: false
    color: Theme.defaultTextColor
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
    font.pixelSize: Math.floor(size)
    font.bold: bold
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
