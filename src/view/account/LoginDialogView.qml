import QtQuick
import Felt
import FeltScreens

// The login dialog: user name, password, remember me.
DialogHeaderX {
    id: dialog
    property alias logic: logic
    width: 320
    height: 350 + debugRow.height + (sessionOnlyNote.visible ? sessionOnlyNote.height + 12 : 0)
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
        // Without protected storage a ticked box can't keep the record past this run.
        LabelHelper {
            id: sessionOnlyNote
            objectName: "sessionOnlyNote"
            width: parent.width
            visible: logic.rememberIsSessionOnly(isRememberMeCheckbox.checked)
            wrapMode: Text.WordWrap
            size: 12
            color: "#AAAAAA"
            text: Texts.get("RememberMeSessionOnly", Texts.revision)
        }
        FormattedButton {
            objectName: "loginButton"
            width: parent.width; height: 44
            text: Texts.get("Login", Texts.revision)
            onClicked: dialog.submit()
        }
        Row {
            width: parent.width
            LabelHelper {
                id: forgotUseraname
                objectName: "forgotUseraname"
                width: parent.width / 2; size: 12; color: Theme.yellow; touchable: true
                text: Texts.get("ForgotUsername?", Texts.revision)
                onTriggered: logic.openForgotUsername()
            }
            LabelHelper {
                id: forgotPassword
                objectName: "forgotPassword"
                width: parent.width / 2; size: 12; color: Theme.yellow; touchable: true
                text: Texts.get("ForgotPassword?", Texts.revision)
                onTriggered: logic.openForgotPassword()
            }
        }
        Row {
            spacing: 6
            anchors.horizontalCenter: parent.horizontalCenter
            AddAccountIcon {
                objectName: "joinIcon"
                width: 24; height: 24
                onTriggered: logic.join()
            }
            LabelHelper {
                objectName: "joinLabel"
                height: 24; size: 13; bold: true; touchable: true
                text: Texts.get("JoinNow", Texts.revision)
                onTriggered: logic.join()
            }
        }
        Row {
            id: debugRow
            spacing: 12
            readonly property var accounts: logic.debugAccounts()
            visible: accounts.length > 0
            height: visible ? 20 : 0
            Repeater {
                model: debugRow.accounts
                LabelHelper {
                    required property var modelData
                    required property int index
                    objectName: index === 0 ? "loginDEBUGButton" : "loginDEBUG" + (index + 1) + "Button"
                    size: 11; touchable: true; color: "#AAAAAA"
                    text: "DEBUG " + (index + 1)
                    onTriggered: {
                        usernameInput.text = modelData.username
                        passwordInput.text = modelData.password
                        dialog.submit()
                    }
                }
            }
        }
    }
    LoadingUI {
        id: loading
        objectName: "loading"
        anchors.fill: parent
    }
}
