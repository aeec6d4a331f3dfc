import QtQuick
import Felt
import FeltScreens

// One input of a game form: its caption, the field, and under it the error the
// form's checks set on it. The text goes to the form as it is typed.
Column {
    id: group
    property QtObject form: null
    property string field: ""
    property string caption: ""
    property alias prompt: input.prompt
    property alias input: input
    property bool amount: false
    property int maxChars: 100
    property bool helpVisible: false
    signal helpClicked()
    spacing: 4
    Row {
        width: parent.width
        spacing: 6
        visible: group.caption !== ""
        LabelHelper { text: group.caption; size: 12; color: "#AEB2BB"; horizontalAlign: "left"; height: 24 }
        HelpIcon {
            objectName: group.field + "Help"
            visible: group.helpVisible
            width: 24; height: 24
            Accessible.name: group.caption
            onTriggered: group.helpClicked()
        }
    }
    FormattedTextInput {
        id: input
        objectName: group.field
        width: parent.width
        size: 13
        textFormat_horizontalAlign: "left"
        maximumLength: group.maxChars
        validator: group.amount ? amountChars : null
        inputMethodHints: group.amount ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
        Accessible.name: group.caption !== "" ? group.caption : prompt
        RegularExpressionValidator { id: amountChars; regularExpression: AmountRule.allowed }
        onTextChanged: if (group.form) group.form.setText(group.field, text)
        Component.onCompleted: if (group.form) group.form.setPrompt(group.field, prompt)
        onPlaceholderTextChanged: if (group.form) group.form.setPrompt(group.field, placeholderText)
    }
    LabelHelper {
        objectName: group.field + "Error"
        width: parent.width
        text: group.form && group.form.errors[group.field] !== undefined ? group.form.errors[group.field] : ""
        color: "#FF6E6E"
        size: 12
        horizontalAlign: "left"
        wrapMode: Text.WordWrap
        visible: text !== ""
    }
}
