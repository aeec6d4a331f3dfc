import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The amount form of the buy-in and add-chips dialogs: bounds, gold and tax,
// a slider and an amount field that share one amount, and the check boxes.
// `logic` is one of the amount dialogs' C++ objects.
DialogOKCancel {
    id: dialog
    width: 300
    height: 270
    okLabel: Texts.get("OK", Texts.revision)
    cancelLabel: Texts.get("Cancel", Texts.revision)
    property BuyInDialogLogic logic
    property bool showSitIn: false
    property alias slider: slider
    property alias addInput: addInput
    property alias isAutoTopOffCheckbox: isAutoTopOffCheckbox
    property alias isSitInCheckbox: isSitInCheckbox
    property alias minLabel: minLabel
    property alias maxLabel: maxLabel

    function setupFromList(args) { logic.setupFromList(args) }
    function ok() {
        if (logic.ok(addInput.text, isAutoTopOffCheckbox.checked, isSitInCheckbox.checked))
            close()
        else
            addInput.errorString = logic.errorString
    }
    function cancel() { close() }

    Connections {
        target: dialog.logic
        function onChanged() {
            isAutoTopOffCheckbox.checked = dialog.logic.isAutoTopOff
            isSitInCheckbox.checked = dialog.logic.isSittingOut
        }
        function onSliderValueChanged() {
            if (Math.abs(slider.value - dialog.logic.sliderValue) > 0.001) slider.value = dialog.logic.sliderValue
            if (ValidateHelper.toAmount(addInput.text) !== dialog.logic.sliderValue) addInput.text = dialog.logic.amountText
        }
    }

    Row {
        width: parent.width
        spacing: 6
        LabelHelper { text: Texts.get("Minimum", Texts.revision); color: "#9EA3AE"; size: 11 }
        MoneyFormatLabel { id: minLabel; money: dialog.logic ? dialog.logic.minAddAmount : 0; bold: true }
        Item { width: 12; height: 1 }
        LabelHelper { text: Texts.get("Maximum", Texts.revision); color: "#9EA3AE"; size: 11 }
        MoneyFormatLabel { id: maxLabel; money: dialog.logic ? dialog.logic.maxAddAmount : 0; bold: true }
    }
    LabelHelper {
        width: parent.width
        horizontalAlign: "left"
        size: 11
        color: "#9EA3AE"
        visible: text.length > 0
        text: {
            var parts = []
            if (dialog.logic && dialog.logic.gameName.length > 0) parts.push(dialog.logic.gameName)
            if (dialog.logic && dialog.logic.currencyString.length > 0) parts.push(dialog.logic.currencyString)
            if (dialog.logic && dialog.logic.goldPerHand > 0)
                parts.push(Texts.get("GoldPerHand", Texts.revision) + " " + Formats.chips(dialog.logic.goldPerHand))
            if (dialog.logic && dialog.logic.hostTaxAmount > 0)
                parts.push(Texts.get("HostTax", Texts.revision) + " " + Formats.chips(dialog.logic.hostTaxAmount))
            return parts.join("  ·  ")
        }
    }
    ThemedSlider {
        id: slider
        width: parent.width
        from: dialog.logic ? dialog.logic.minAddAmount : 0
        to: dialog.logic ? dialog.logic.maxAddAmount : 1
        stepSize: 0.01
        Accessible.name: Texts.get("Amount", Texts.revision)
        onMoved: dialog.logic.sliderValue = Math.round(value * 100) / 100
    }
    Row {
        spacing: 10
        MoneyTextInput {
            id: addInput
            width: 110
            height: 34
            prompt: Texts.get("Amount", Texts.revision)
            Accessible.name: prompt
            onTextChanged: { if (dialog.logic) { dialog.logic.textEdited(text); errorString = dialog.logic.errorString } }
        }
        Column {
            spacing: 2
            FormattedCheck { id: isAutoTopOffCheckbox; text: Texts.get("AutoTopOff", Texts.revision) }
            FormattedCheck { id: isSitInCheckbox; visible: dialog.showSitIn; text: Texts.get("SitIn", Texts.revision) }
        }
    }
}
