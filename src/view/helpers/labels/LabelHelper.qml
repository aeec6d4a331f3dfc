import QtQuick
import FeltStart

// The one styled text label. Plain text only: server and player texts are
// never read as markup. Alignments are taken once, when the label is created.
Text {
    id: label
    property real size: 12
    // A fractional size is cut to a whole number.
    onSizeChanged: if (size !== Math.floor(size)) size = Math.floor(size)
    property bool bold: false
    property string fontFamily: Theme.fontFamily
    property string horizontalAlign: ""
    property string verticalAlign: ""
    // A touch that began on the label raises triggered() when it ends.
    property bool touchable: false
    // The text names what its row or screen is about (a member, a room, a
    // table): its layout wraps or shrinks it rather than cut it short.
    property bool identifies: false
    // Lines break between words only, and the size shrinks until the longest
    // word or number fits the width: none is ever broken in two.
    property bool fitsWords: false
    signal triggered()

    color: Theme.defaultTextColor
    textFormat: Text.PlainText
    font.family: label.fontFamily
    font.pixelSize: label.fitsWords
        ? WordFit.size(label.text, label.fontFamily, label.bold, label.size, label.width - label.leftPadding - label.rightPadding)
        : label.size
    wrapMode: label.fitsWords ? Text.WordWrap : Text.NoWrap
    font.bold: label.bold
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideNone
    Accessible.name: label.text

    Component.onCompleted: {
        if (horizontalAlign === "left") horizontalAlignment = Text.AlignLeft
        else if (horizontalAlign === "right") horizontalAlignment = Text.AlignRight
        else if (horizontalAlign === "justify") horizontalAlignment = Text.AlignJustify
        if (verticalAlign === "top") verticalAlignment = Text.AlignTop
        else if (verticalAlign === "bottom") verticalAlignment = Text.AlignBottom
        makeTouchArea()
    }

    // Only a label that is or becomes touchable gets a touch area: most labels
    // never take a tap, and a list's rows then make half the items.
    onTouchableChanged: makeTouchArea()
    function makeTouchArea() {
        if (touchable && !touchArea)
            touchArea = touchAreaLook.createObject(label)
    }
    property Item touchArea: null
    Component {
        id: touchAreaLook
        TouchArea {
            enabled: label.touchable && label.enabled
            preventStealing: true
            onReleased: label.triggered()
        }
    }
}
