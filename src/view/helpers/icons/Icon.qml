import QtQuick
import Felt
import QtQuick.Shapes

// A tappable glyph. `texture` names the picture; `color` tints it (a white
// glyph takes the tint's colour). A touch that began on the icon raises
// triggered() when it ends, wherever the finger is lifted.
Item {
    id: icon
    property string texture: ""
    property color color: "white"
    readonly property bool tinted: _tintSet
    property bool _tintSet: false
    property real maxGlyphHeight: 28
    signal triggered()

    onColorChanged: _tintSet = true
    implicitWidth: 28
    implicitHeight: 28
    Accessible.role: Accessible.Button
    Accessible.onPressAction: icon.triggered()
    // A decorative icon is a picture inside another control (a list row's
    // chevron): the touch and the name belong to that control.
    property bool decorative: false
    Accessible.ignored: icon.decorative

    readonly property real glyphSize: Math.round(Math.min(icon.maxGlyphHeight, icon.height > 0 ? icon.height : 28))
    readonly property string glyph: IconGlyphs.path(icon.texture)

    Shape {
        id: shape
        visible: icon.glyph !== ""
        width: 24; height: 24
        anchors.centerIn: parent
        scale: icon.glyphSize / 24
        ShapePath {
            strokeWidth: -1
            fillColor: icon.color
            fillRule: ShapePath.OddEvenFill
            PathSvg { path: icon.glyph }
        }
    }
    Image {
        id: image
        visible: icon.glyph === ""
        source: icon.glyph === "" ? Theme.asset(icon.texture) : ""
        anchors.centerIn: parent
        height: Math.min(icon.maxGlyphHeight, sourceSize.height)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
    MouseArea {
        anchors.fill: parent
        enabled: !icon.decorative
        preventStealing: true
        onReleased: icon.triggered()
    }
}
