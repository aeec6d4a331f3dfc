import QtQuick
import Felt
import FeltScreens

// Changes the password of the logged-in player.
DialogOKCancel {
    id: dialog
    objectName: "ChangePasswordDialog"
    width: 320; height: 330
    title: Texts.get("UpdatePassword", Texts.revision)
    okLabel: Texts.get("OK", Texts.revision)
    cancelLabel: Texts.get("Cancel", Texts.revision)
    property ChangePasswordDialog logic: ChangePasswordDialog {
        dialog: dialog
        onChanged: if (dialog.logic.isLoading) dialog.showLoading(); else dialog.showContent()
    }
    onOkRequested: {
        var failed = logic.ok(oldPasswordInput.text, newPasswordInput.text, repeatNewPasswordInput.text,
                              [oldPasswordInput.prompt, newPasswordInput.prompt, repeatNewPasswordInput.prompt])
        var field = failed === "old" ? oldPasswordInput : failed === "new" ? newPasswordInput
                  : failed === "repeat" ? repeatNewPasswordInput : null
        if (!field) return
        field.textInput.errorString = Texts.get(failed === "old" ? "OldPasswordRequired"
            : failed === "new" ? "NewPasswordRequired" : "RepeatNewPasswordRequired", Texts.revision)
        field.setFocus()
    }
    onCancelRequested: logic.cancel()

    PasswordInputShowHide {
        id: oldPasswordInput; objectName: "oldPasswordInput"
        width: parent.width; height: 44
        prompt: Texts.get("OldPassword", Texts.revision)
        onEnter: newPasswordInput.setFocus()
        Validate_TextInput { textInput: oldPasswordInput.textInput }
    }
    PasswordInputShowHide {
        id: newPasswordInput; objectName: "newPasswordInput"
        width: parent.width; height: 44
        prompt: Texts.get("NewPassword", Texts.revision)
        onEnter: repeatNewPasswordInput.setFocus()
        Validate_TextInput { textInput: newPasswordInput.textInput }
    }
    PasswordInputShowHide {
        id: repeatNewPasswordInput; objectName: "repeatNewPasswordInput"
        width: parent.width; height: 44
        prompt: Texts.get("RepeatNewPassword", Texts.revision)
        onEnter: dialog.ok()
        Validate_TextInput { textInput: repeatNewPasswordInput.textInput }
    }
}
