import QtQuick
import Felt

// A masked field with Show and Hide.
Item {
    id: group
    property string prompt: ""
    property int size: 14
    property bool bold: false
    property int maxChars: -1
    property alias text: textInput.text
    property alias textInput: textInput
    readonly property bool shown: textInput.echoMode === TextInput.Normal
    signal enter()
    implicitWidth: 260
    Accessible.role: Accessible.EditableText
    Accessible.name: group.prompt
    Accessible.passwordEdit: true
    implicitHeight: 40
    function setFocus() { textInput.forceActiveFocus() }

    FormattedTextInput {
        id: textInput
        anchors.left: parent.left
        anchors.right: toggles.left
        anchors.rightMargin: 8
        anchors.bottom: parent.bottom
        height: parent.height
        echoMode: TextInput.Password
        prompt: group.prompt
        size: group.size
        bold: group.bold
        maximumLength: group.maxChars === -1 ? 32767 : group.maxChars
        onEnter: group.enter()
    }
    Item {
        id: toggles
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height
        width: Math.max(showLabel.implicitWidth, hideLabel.implicitWidth) + 8
        LabelHelper {
            id: showLabel
            anchors.centerIn: parent
            visible: !group.shown
            text: Texts.get("Show", Texts.revision)
            size: 16; color: "white"; touchable: true
            onTriggered: textInput.echoMode = TextInput.Normal
        }
        LabelHelper {
            id: hideLabel
            anchors.centerIn: parent
            visible: group.shown
            text: Texts.get("Hide", Texts.revision)
            size: 16; color: "white"; touchable: true
            onTriggered: textInput.echoMode = TextInput.Password
        }
    }
}
