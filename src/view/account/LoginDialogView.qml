import QtQuick
import Felt

// The login dialog: user name, password, remember me.
DialogHeaderX {
    id: dialog
    property alias logic: logic
    width: 320
    height: 330
    title: Texts.get("LogIn", Texts.revision)
    LoginDialog { id: logic; dialog: dialog }
    currentStatesVesk: [state1, loading]
    currentStateVesk: logic.currentStateVesk
    function submit() {
        var failed = logic.login(usernameInput.text, passwordInput.text, isRememberMeCheckbox.checked)
        if (failed === "username") { usernameInput.errorString = Texts.get("UsernameRequired"); usernameInput.forceActiveFocus() }
        else if (failed === "password") { passwordInput.setFocus() ; passwordError.text = Texts.get("PasswordRequired") }
    }
    Column {
        id: state1
        objectName: "state1"
        anchors.fill: parent
        anchors.margins: 18
        spacing: 12
        FormattedTextInput {
            id: usernameInput
            objectName: "usernameInput"
            width: parent.width; height: 44
            prompt: Texts.get("Username", Texts.revision)
            text: logic.rememberedUsername
            onEnter: passwordInput.setFocus()
            onTextChanged: errorString = ""
        }
        PasswordInputShowHide {
            id: passwordInput
            objectName: "passwordInput"
            width: parent.width; height: 44
            prompt: Texts.get("Password", Texts.revision)
            text: logic.rememberedPassword
            onEnter: dialog.submit()
            onTextChanged: passwordError.text = ""
        }
        LabelHelper { id: passwordError; width: parent.width; visible: text !== ""; color: "#FF5252"; size: 12 }
        FormattedCheck {
            id: isRememberMeCheckbox
            objectName: "isRememberMeCheckbox"
            text: Texts.get("RememberMe", Texts.revision)
            checked: logic.rememberedIsRemember
        }
        FormattedButton {
            objectName: "loginButton"
            width: parent.width; height: 44
            text: Texts.get("Login", Texts.revision)
            onClicked: dialog.submit()
        }
    }
    LoadingUI {
        id: loading
        objectName: "loading"
        anchors.fill: parent
    }
}
