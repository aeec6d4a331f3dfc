import QtQuick
import Felt

// A label of the tournament lobbies' rows and cards, styled as LabelHelper but
// bare: these rows take their taps as a whole, and a list makes many of them,
// so it carries no touch area and no script to run when it is made.
Text {
    property real size: 12
    property bool bold: false
    property string horizontalAlign: ""
    color: Theme.defaultTextColor
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.bold: bold
    horizontalAlignment: horizontalAlign === "left" ? Text.AlignLeft
        : horizontalAlign === "right" ? Text.AlignRight : Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.name: text
}
