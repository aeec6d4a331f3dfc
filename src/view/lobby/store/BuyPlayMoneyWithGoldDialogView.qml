import QtQuick
import Felt
import FeltScreens

// Gold turned into play chips at the server's rate, in two steps.
DialogOKCancelBackConfirm {
    id: dialog
    objectName: "BuyPlayMoneyWithGoldDialog"
    property alias logic: logic
    width: 340; height: 300
    title: Texts.get("BuyChipsWithGold", Texts.revision)
    okLabel: Texts.get("OK", Texts.revision)
    confirmLabel: Texts.get("Confirm", Texts.revision)

    BuyPlayMoneyWithGoldDialog {
        id: logic; dialog: dialog
        onChanged: dialog.applyView()
    }
    function applyView() {
        var v = logic.view
        if (v === "loading" || v === "sending") showLoading(); else showContent()
        buyView.visible = v === "buy"
        confirmView.visible = v === "confirm"
        confirmButton.visible = v === "buy"
        okButton.visible = v === "confirm"
        backButton.visible = v === "confirm"
    }
    Component.onCompleted: { applyView(); logic.load() }
    onConfirmRequested: {
        var error = logic.confirm(buyPlayMoneyInput.text)
        buyPlayMoneyInput.errorString = error
        if (error !== "") buyPlayMoneyInput.forceActiveFocus()
    }
    onOkRequested: logic.ok()
    onBackRequested: logic.back()
    onCancelRequested: logic.cancel()
    Keys.onEscapePressed: logic.cancel()

    Column {
        id: buyView
        objectName: "buyView"
        width: parent.width; spacing: 8
        StandardMoneyDataField {
            objectName: "goldAvailableField"
            width: parent.width
            title: Texts.get("CURRENCY_GOLD", Texts.revision)
            money: logic.goldAvailable
        }
        LabelHelper {
            objectName: "rateLabel"
            width: parent.width
            text: Texts.arg("BuyChipsWithGoldRate", [Formats.chips(logic.playMoney, true), Formats.chips(logic.gold, true)], Texts.revision)
            size: 13; color: "#C9CCD3"; wrapMode: Text.WordWrap
        }
        MoneyTextInput {
            id: buyPlayMoneyInput
            objectName: "buyPlayMoneyInput"
            width: parent.width; height: 40
            prompt: Texts.get("BuyChipsWithGoldAmount", Texts.revision)
            onEnter: dialog.confirm()
        }
        Validate_NumberMinMax {
            textInput: buyPlayMoneyInput
            min: logic.minAddAmount; max: logic.maxAddAmount
        }
    }
    LabelHelper {
        id: confirmView
        objectName: "confirmView"
        width: parent.width
        text: Texts.arg("BuyChipsWithGoldConfirm", [Formats.chips(logic.playMoneyBuyAmount, true), Formats.chips(logic.goldBuyAmount, true)], Texts.revision)
        size: 15; wrapMode: Text.WordWrap
    }
}
