import QtQuick
import Felt

// A field with its error written on a line under it.
Column {
    id: group
    property var restrict: null
    property int maxChars: 100
    property bool displayAsPassword: false
    property alias prompt: textInput.prompt
    property alias textInput: textInput
    property alias error: error
    readonly property alias text: textInput.text
    property string errorString: ""
    signal changed()
    spacing: 4
    width: 260
    FormattedTextInput {
        id: textInput
        width: parent.width
        validator: group.restrict
        maximumLength: group.maxChars
        echoMode: group.displayAsPassword ? TextInput.Password : TextInput.Normal
        onTextChanged: group.changed()
    }
    LabelHelper {
        id: error
        width: parent.width
        text: group.errorString
        color: "#FF6E6E"
        size: 12
        horizontalAlign: "left"
        wrapMode: Text.WordWrap
        visible: text !== ""
    }
}
