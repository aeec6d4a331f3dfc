import QtQuick
import Felt

// One text field of a tournament form, bound to the form's field of its name:
// its caption and the input (one line or a text area) with its error callout.
Column {
    id: group
    property QtObject form: null
    property string name: ""
    property string caption: ""
    property string accessibleName: caption
    property bool multiLine: false
    property bool numeric: false
    property bool enabledInput: true
    readonly property string errorText: form && form.errors[name] ? form.errors[name] : ""
    readonly property Item input: multiLine ? area : line
    signal edited(string text)
    spacing: 4
    width: parent ? parent.width : 300
    LabelHelper { id: captionLabel; visible: group.caption !== ""; text: group.caption; size: 12; color: "#AEB2BB"; horizontalAlign: "left" }
    FormattedTextInput {
        id: line
        objectName: group.name
        visible: !group.multiLine
        enabled: group.enabledInput
        width: parent.width
        size: 13
        textFormat_horizontalAlign: "left"
        prompt: group.caption
        caption: captionLabel
        Accessible.name: group.accessibleName
        errorString: group.errorText
        inputMethodHints: group.numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
        text: group.form && group.form.fields[group.name] !== undefined ? group.form.fields[group.name] : ""
        onTextEdited: group.edited(text)
    }
    FormattedTextArea {
        id: area
        objectName: group.multiLine ? group.name : group.name + "_area"
        visible: group.multiLine
        width: parent.width
        height: 84
        size: 13
        prompt: group.caption
        caption: captionLabel
        Accessible.name: group.accessibleName
        errorString: group.errorText
        text: group.form && group.form.fields[group.name] !== undefined ? group.form.fields[group.name] : ""
        // A text area has no edit-only signal; its own writes match the field already.
        onTextChanged: if (group.form && text !== group.form.fields[group.name]) group.edited(text)
    }
    onEdited: (t) => form.setField(name, t)
}
