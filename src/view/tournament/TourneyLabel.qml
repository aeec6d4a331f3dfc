import QtQuick
import Felt

// A label of the tournament lobbies' rows and cards, styled as LabelHelper but
// without its touch area: these rows take their taps as a whole, so a list's
// delegates and the cards hold about half the items to make, show and hide.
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
