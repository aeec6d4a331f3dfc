import QtQuick
import Felt
import FeltScreens

// A single-line field in the client's text style with a sticky error bubble
// and a filtered Enter key: enter() is raised at most once per repeat window.
// Drawn from plain Qt Quick items, as the buttons are: the login dialog on the
// way to home holds two, and the controls library would be loaded for them.
TextInput {
    id: field
    property string placeholderText: ""
    property alias prompt: field.placeholderText
    property color placeholderTextColor: "#7D828C"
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
    selectionColor: Theme.yellow
    selectedTextColor: "#1B1B1B"
    selectByMouse: true
    activeFocusOnTab: true
    // 220 wide unless placed, and 40 high unless its text needs more.
    width: 220
    topPadding: Math.max(6, (40 - contentHeight) / 2)
    bottomPadding: topPadding
    leftPadding: 12; rightPadding: 12
    horizontalAlignment: textFormat_horizontalAlign === "left" ? TextInput.AlignLeft
                       : textFormat_horizontalAlign === "right" ? TextInput.AlignRight : TextInput.AlignHCenter
    verticalAlignment: TextInput.AlignVCenter
    // A masked field is named by its prompt only: its text is a secret.
    Accessible.name: placeholderText !== "" ? placeholderText : (echoMode === TextInput.Normal ? text : "")
    Accessible.passwordEdit: echoMode !== TextInput.Normal

    Rectangle {
        anchors.fill: parent
        z: -1 // under the text
        radius: 8
        color: "#1A1C22"
        border.width: field.activeFocus || field.errorString !== "" ? 1.5 : 1
        border.color: field.errorString !== "" ? "#E53935" : field.activeFocus ? Theme.yellow : "#3E424D"
    }
    // The prompt, while nothing is typed; a centred field drops it once the
    // caret is in it, so that the caret doesn't stand in the prompt's middle.
    Text {
        x: field.leftPadding
        y: field.topPadding
        width: Math.max(0, field.width - field.leftPadding - field.rightPadding)
        height: Math.max(0, field.height - field.topPadding - field.bottomPadding)
        visible: field.length === 0 && field.preeditText === ""
                 && (!field.activeFocus || field.horizontalAlignment !== TextInput.AlignHCenter)
        text: field.placeholderText
        color: field.placeholderTextColor
        font: field.font
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: field.horizontalAlignment
        verticalAlignment: field.verticalAlignment
        renderType: field.renderType
        Accessible.ignored: true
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
