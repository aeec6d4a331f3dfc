import QtQuick
import FeltStart

// The theme's push button: gold on dark, with the client's text style.
// updateFont(name) is its font notification: the language switch raises it
// with the theme's new family, so a button given its own font follows too.
// Drawn from plain Qt Quick items: the language chooser shows one on the first
// frame, and the controls library it would otherwise load costs start-up time.
Item {
    id: button
    property string text: ""
    property color color: "#1B1B1B"
    property int size: 14
    property string fontFamily: Theme.fontFamily
    property bool bold: true
    property bool primary: true
    property real leftPadding: 18
    property real rightPadding: 18
    property real topPadding: 6
    property real bottomPadding: 6
    readonly property bool pressed: area.pressed
    readonly property bool down: area.pressed
    readonly property Item contentItem: label
    signal clicked()
    signal updateFont(string fontName)
    onUpdateFont: (fontName) => { if (fontName !== "") button.fontFamily = fontName }
    Connections {
        target: Theme
        function onFontFamilyChanged() { button.updateFont(Theme.fontFamily) }
    }
    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    implicitHeight: 40
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (button.enabled) button.clicked()
    Keys.onSpacePressed: if (button.enabled) button.clicked()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: !button.enabled ? "#3A3C44" : button.primary ? (button.down ? "#D9A600" : Theme.yellow) : "transparent"
        border.color: button.primary ? "transparent" : Theme.yellow
        border.width: button.primary ? 0 : 1.5
    }
    LabelHelper {
        id: label
        x: button.leftPadding
        y: button.topPadding
        width: Math.max(0, button.width - button.leftPadding - button.rightPadding)
        height: Math.max(0, button.height - button.topPadding - button.bottomPadding)
        text: button.text
        size: button.size
        bold: button.bold
        fontFamily: button.fontFamily
        color: button.enabled ? (button.primary ? button.color : Theme.yellow) : "#777777"
        // A caption longer than its button takes a smaller size, then a second
        // line between words; it never spills over the button's neighbours.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.min(10, button.size)
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    TouchArea {
        id: area
        onClicked: button.clicked()
    }
}
