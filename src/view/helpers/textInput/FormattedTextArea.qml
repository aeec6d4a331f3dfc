import QtQuick
import Felt
import QtQuick.Controls.Basic

// A multi-line field with the same error bubble; Enter makes a new line.
TextArea {
    id: area
    property alias prompt: area.placeholderText
    property string errorString: ""
    property bool isTopErrorString: true
    // The label that names the field, which its error bubble leaves readable.
    property Item caption: null
    property int size: 12
    property color textColor: Theme.defaultTextColor
    property bool bold: false
    property string fontFamily: Theme.fontFamily
    color: textColor
    font.family: fontFamily
    font.pixelSize: size
    font.bold: bold
    wrapMode: TextEdit.Wrap
    placeholderTextColor: "#7D828C"
    selectionColor: Theme.yellow
    horizontalAlignment: TextEdit.AlignLeft
    verticalAlignment: TextEdit.AlignTop
    padding: 10
    Accessible.name: placeholderText !== "" ? placeholderText : text
    background: Rectangle {
        radius: 8
        color: "#1A1C22"
        border.color: area.errorString !== "" ? "#E53935" : area.activeFocus ? Theme.yellow : "#3E424D"
    }
    property ErrorBubbleHost bubbleHost: ErrorBubbleHost {
        field: area
        errorString: area.errorString
        isTopErrorString: area.isTopErrorString
        caption: area.caption
    }
    onVisibleChanged: bubbleHost.update()
}
