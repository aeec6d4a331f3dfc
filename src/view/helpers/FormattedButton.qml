import QtQuick
import Felt
import QtQuick.Controls.Basic

// The theme's push button: gold on dark, with the client's text style.
// updateFont(name) is its font notification: the language switch raises it
// with the theme's new family, so a button given its own font follows too.
Button {
    id: button
    property color color: "#1B1B1B"
    property int size: 14
    property string fontFamily: Theme.fontFamily
    property bool bold: true
    property bool primary: true
    Accessible.name: text
    signal updateFont(string fontName)
    onUpdateFont: (fontName) => { if (fontName !== "") button.fontFamily = fontName }
    Connections {
        target: Theme
        function onFontFamilyChanged() { button.updateFont(Theme.fontFamily) }
    }
    implicitHeight: 40
    leftPadding: 18; rightPadding: 18
    contentItem: LabelHelper {
        text: button.text
        size: button.size
        bold: button.bold
        fontFamily: button.fontFamily
        color: button.enabled ? (button.primary ? button.color : Theme.yellow) : "#777777"
    }
    background: Rectangle {
        radius: 8
        color: !button.enabled ? "#3A3C44" : button.primary ? (button.down ? "#D9A600" : Theme.yellow) : "transparent"
        border.color: button.primary ? "transparent" : Theme.yellow
        border.width: button.primary ? 0 : 1.5
    }
}
