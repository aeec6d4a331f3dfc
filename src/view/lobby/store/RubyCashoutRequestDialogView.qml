import QtQuick
import Felt
import FeltScreens

// A ruby cash-out request: amount and contact address.
DialogHeaderX {
    id: dialog
    objectName: "RubyCashoutRequestDialog"
    property RubyCashoutRequestDialog logic: RubyCashoutRequestDialog {}
    width: 340; height: 340
    closeDelay: 0.0625
    title: Texts.get("RubiesCashoutTitle", Texts.revision)
    currentStatesVesk: [loaded, response, loading]
    currentStateVesk: logic.currentStateVesk
    Component.onCompleted: logic.load()
    Component.onDestruction: logic.closing()
    Keys.onEscapePressed: dialog.close()

    function cashout() {
        var failed = logic.cashout(amountInput.text, emailInput.text, amountInput.prompt, emailInput.prompt)
        amountInput.errorString = failed === "amount" ? logic.errorString : ""
        emailInput.errorString = failed === "email" ? logic.errorString : ""
        if (failed === "amount") amountInput.forceActiveFocus()
        else if (failed === "email") emailInput.forceActiveFocus()
    }

    Column {
        id: loaded
        objectName: "loaded"
        anchors.fill: parent; anchors.margins: 16; spacing: 12
        StandardMoneyDataField {
            objectName: "availableField"
            width: parent.width
            title: Texts.get("RubiesAvailable", Texts.revision)
            money: logic.availableRubies
        }
        MoneyTextInput {
            id: amountInput
            objectName: "amountInput"
            width: parent.width; height: 40
            prompt: Texts.get("Amount", Texts.revision)
            onEnter: emailInput.forceActiveFocus()
        }
        Validate_NumberMinMax {
            id: validatorMinMax
            textInput: amountInput
            min: logic.minCashoutConstraint; max: logic.availableRubies
        }
        FormattedTextInput {
            id: emailInput
            objectName: "emailInput"
            width: parent.width; height: 40
            prompt: Texts.get("Email", Texts.revision)
            inputMethodHints: Qt.ImhEmailCharactersOnly
            onEnter: dialog.cashout()
        }
        FormattedButton {
            objectName: "cashoutButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.get("RubiesCashoutButton", Texts.revision)
            onClicked: dialog.cashout()
        }
    }
    Column {
        id: response
        objectName: "response"
        anchors.fill: parent; anchors.margins: 16; spacing: 16
        LabelHelper {
            objectName: "responseLabel"
            width: parent.width
            text: logic.responseMessage
            size: 15; wrapMode: Text.WordWrap
        }
        FormattedButton {
            objectName: "backButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: logic.isBackButtonVisible
            text: Texts.get("Back", Texts.revision)
            onClicked: logic.back()
        }
    }
    LoadingUI { id: loading; objectName: "loading"; anchors.fill: parent }
}
