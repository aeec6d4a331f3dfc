import QtQuick
import Felt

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
    // A glyph that points along the reading way (a chevron) turns in a mirrored layout.
    property bool mirrorsWithLayout: false
    Accessible.ignored: icon.decorative

    // The glyph stays inside its box: a narrow box draws it smaller.
    readonly property real glyphSize: Math.round(Math.min(icon.maxGlyphHeight, icon.height > 0 ? icon.height : 28,
                                                          icon.width > 0 ? icon.width : 28))
    readonly property string glyph: IconGlyphs.path(icon.texture)

    // The glyph is drawn as an SVG picture rather than a Shape: the software
    // renderer's Shape can reuse a stale node when its screen leaves the window
    // and comes back, and crash.
    readonly property string _svgFill: "rgb(" + Math.round(icon.color.r * 255) + "," + Math.round(icon.color.g * 255) + ","
        + Math.round(icon.color.b * 255) + ")"
    Image {
        id: shape
        visible: icon.glyph !== ""
        width: icon.glyphSize; height: icon.glyphSize
        anchors.centerIn: parent
        sourceSize: Qt.size(Math.max(1, Math.ceil(icon.glyphSize * 2)), Math.max(1, Math.ceil(icon.glyphSize * 2)))
        smooth: true
        mirror: icon.mirrorsWithLayout && LayoutMirroring.enabled
        source: icon.glyph === "" ? ""
            : Theme.svgPicture("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'>"
                + "<path fill-rule='evenodd' fill='" + icon._svgFill + "' fill-opacity='" + icon.color.a + "' d='"
                + icon.glyph + "'/></svg>")
    }
    Image {
        id: image
        visible: icon.glyph === ""
        source: icon.glyph === "" ? Theme.asset(icon.texture) : ""
        anchors.centerIn: parent
        height: Math.min(icon.maxGlyphHeight, sourceSize.height)
        fillMode: Image.PreserveAspectFit
        smooth: true
        mirror: icon.mirrorsWithLayout && LayoutMirroring.enabled
    }
    TouchArea {
        enabled: !icon.decorative
        preventStealing: true
        onReleased: icon.triggered()
    }
}
