import QtQuick
import Felt
import FeltScreens

// The look shared by both recovery dialogs; `logic` is the dialog's kind.
DialogOKCancel {
    id: dialog
    property ForgotDialog logic: null
    property string instruction: ""
    width: 320; height: 300
    okLabel: Texts.get("OK", Texts.revision)
    cancelLabel: Texts.get("Cancel", Texts.revision)
    onOkRequested: {
        var error = logic.ok(emailInput.text, emailInput.prompt)
        if (error !== "") { emailInput.errorString = error; emailInput.forceActiveFocus() }
    }
    onCancelRequested: logic.cancel()
    Connections {
        target: dialog.logic
        function onChanged() { if (dialog.logic.isLoading) dialog.showLoading(); else dialog.showContent() }
    }
    LabelHelper {
        objectName: "instructionLabel"
        width: parent.width; wrapMode: Text.WordWrap; size: 13
        text: dialog.instruction
    }
    FormattedTextInput {
        id: emailInput
        objectName: "emailInput"
        width: parent.width; height: 40
        prompt: Texts.get("Email", Texts.revision)
        onTextChanged: errorString = ""
        onEnter: dialog.ok()
    }
    LabelHelper {
        objectName: "errorMessageLabel"
        width: parent.width; wrapMode: Text.WordWrap; size: 12; color: "#FF6E6E"
        text: dialog.logic ? dialog.logic.errorMessage : ""
        visible: text !== ""
    }
}
