import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The sign-up form.
ScreenBase {
    id: screen
    objectName: "RegisterScreen"
    logic: RegisterScreen {}
    readonly property RegisterScreen form: logic
    focus: true
    Keys.onBackPressed: form.backPressed()
    Keys.onEscapePressed: form.backPressed()
    Keys.onMenuPressed: form.menuPressed()

    function fieldTexts() {
        return { username: usernameInput.text, password: passwordInput.text,
                 passwordConfirm: confirmPasswordInput.text, nickName: nicknameInput.text,
                 email: emailInput.text, firstName: firstNameInput.text, lastName: lastNameInput.text }
    }
    function submit() { form.submit(fieldTexts(), privacyCheck.checked) }

    ScreenHeader {
        id: header
        title: screen.tr("Register")
        hasScheduledUpdate: false
        onCloseClicked: form.close()
    }

    Flickable {
        id: loadedGroup
        objectName: "loadedGroup"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        visible: form.currentStateVesk === "loadedGroup"
        contentHeight: column.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Column {
            id: column
            width: Math.min(parent.width - 48, Theme.readableWidth); x: (parent.width - width) / 2; y: 16
            spacing: 10
            LabelInfoPopup {
                objectName: "accountHelp"
                text: screen.tr("RegisterAccountInfo"); bold: true; size: 13
                title: screen.tr("RegisterAccountInfo"); message: screen.tr("RegisterAccountInfoMessage")
                helpIcon.Accessible.name: screen.tr("RegisterAccountInfo")
            }
            FormattedTextInputWithError {
                id: usernameInput; objectName: "usernameInput"; width: parent.width; maxChars: 15
                prompt: screen.tr("Username"); errorString: form.errors.username || ""
                onChanged: form.usernameChanged(text)
            }
            FormattedTextInputWithError {
                id: passwordInput; objectName: "passwordInput"; width: parent.width; maxChars: 25; displayAsPassword: true
                prompt: screen.tr("Password"); errorString: form.errors.password || ""
            }
            FormattedTextInputWithError {
                id: confirmPasswordInput; objectName: "confirmPasswordInput"; width: parent.width; maxChars: 25; displayAsPassword: true
                prompt: screen.tr("ConfirmPassword"); errorString: form.errors.passwordConfirm || ""
                onChanged: form.confirmChanged(passwordInput.text, text)
            }
            LabelInfoPopup {
                objectName: "nicknameHelp"
                text: screen.tr("RegisterNicknameInfo"); bold: true; size: 13
                title: screen.tr("RegisterNicknameInfo"); message: screen.tr("RegisterNicknameInfoMessage")
                helpIcon.Accessible.name: screen.tr("RegisterNicknameInfo")
            }
            FormattedTextInputWithError {
                id: nicknameInput; objectName: "nicknameInput"; width: parent.width; maxChars: 15
                prompt: screen.tr("Nickname"); errorString: form.errors.nickName || ""
                onChanged: form.nicknameChanged(text)
            }
            LabelInfoPopup {
                objectName: "personalHelp"
                text: screen.tr("RegisterPersonalInfo"); bold: true; size: 13
                title: screen.tr("RegisterPersonalInfo"); message: screen.tr("RegisterPersonalInfoMessage")
                helpIcon.Accessible.name: screen.tr("RegisterPersonalInfo")
            }
            FormattedTextInputWithError {
                id: emailInput; objectName: "emailInput"; width: parent.width; maxChars: 100
                prompt: screen.tr("Email"); errorString: form.errors.email || ""
            }
            FormattedTextInputWithError {
                id: firstNameInput; objectName: "firstNameInput"; width: parent.width; maxChars: 50
                prompt: screen.tr("FirstName"); errorString: form.errors.firstName || ""
            }
            FormattedTextInputWithError {
                id: lastNameInput; objectName: "lastNameInput"; width: parent.width; maxChars: 50
                prompt: screen.tr("LastName"); errorString: form.errors.lastName || ""
            }
            Row {
                spacing: 8
                FormattedCheck { id: privacyCheck; objectName: "privacyCheck"; text: screen.tr("IAgreeTo")
                    Accessible.name: screen.tr("IAgreeTo") + " " + screen.tr("PrivacyPolicy") }
                LabelHelper {
                    objectName: "privacyPolicyLink"
                    anchors.verticalCenter: privacyCheck.verticalCenter
                    text: screen.tr("PrivacyPolicy"); color: Theme.yellow; font.underline: true; touchable: true
                    Accessible.role: Accessible.Link
                    onTriggered: form.openPrivacyPolicy()
                }
            }
            LabelHelper {
                id: errorLabel; objectName: "errorLabel"
                width: parent.width; visible: form.errorLabelVisible
                text: screen.tr("OneOrMoreErrors"); color: "#FF6E6E"; size: 13; wrapMode: Text.WordWrap
            }
            FormattedButton {
                objectName: "registerButton"
                width: parent.width; height: 44
                text: screen.tr("Register")
                onClicked: screen.submit()
            }
        }
    }

    LoadingUI {
        objectName: "loading"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        visible: form.currentStateVesk === "loading"
    }
}
