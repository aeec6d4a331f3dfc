import QtQuick
import Felt
import QtQuick.Controls.Basic

// A single-line field in the client's text style with a sticky error bubble
// and a filtered Enter key: enter() is raised at most once per repeat window.
TextField {
    id: field
    property alias prompt: field.placeholderText
    property string errorString: ""
    property bool isTopErrorString: true
    // The label that names the field, which its error bubble leaves readable.
    property Item caption: null
    property int size: 14
    property color textColor: Theme.defaultTextColor
    property bool bold: false
    property string fontFamily: Theme.fontFamily
    property string textFormat_horizontalAlign: "center"
    property string textFormat_verticalAlign: "center"
    property alias enterFilter: filter
    property alias restrict: field.validator
    signal enter()

    color: textColor
    font.family: fontFamily
    font.pixelSize: size
    font.bold: bold
    placeholderTextColor: "#7D828C"
    selectionColor: Theme.yellow
    selectedTextColor: "#1B1B1B"
    implicitHeight: 40
    implicitWidth: 220
    leftPadding: 12; rightPadding: 12
    horizontalAlignment: textFormat_horizontalAlign === "left" ? TextInput.AlignLeft
                       : textFormat_horizontalAlign === "right" ? TextInput.AlignRight : TextInput.AlignHCenter
    verticalAlignment: TextInput.AlignVCenter
    // A masked field is named by its prompt only: its text is a secret.
    Accessible.name: placeholderText !== "" ? placeholderText : (echoMode === TextInput.Normal ? text : "")
    Accessible.passwordEdit: echoMode !== TextInput.Normal

    background: Rectangle {
        radius: 8
        color: "#1A1C22"
        border.width: field.activeFocus || field.errorString !== "" ? 1.5 : 1
        border.color: field.errorString !== "" ? "#E53935" : field.activeFocus ? Theme.yellow : "#3E424D"
    }

    function pressEnter() {
        if (filter.accept())
            field.enter()
    }
    Keys.onReturnPressed: (event) => { event.accepted = true; pressEnter() }
    Keys.onEnterPressed: (event) => { event.accepted = true; pressEnter() }

    EnterFilter { id: filter; windowMs: 2000 }
    property ErrorBubbleHost bubbleHost: ErrorBubbleHost {
        field: field
        errorString: field.errorString
        isTopErrorString: field.isTopErrorString
        caption: field.caption
    }
    onVisibleChanged: bubbleHost.update()
}
