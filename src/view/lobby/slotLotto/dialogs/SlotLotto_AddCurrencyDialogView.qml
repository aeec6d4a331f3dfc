import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// Moves currency onto a lottery game: loading until the server says how much
// is available, then an amount from 0.01 to that, by slider or by typing.
DialogOKCancel {
    id: dialog
    objectName: "SlotLotto_AddCurrencyDialog"
    width: 300
    height: 230
    property SlotLotto_AddCurrencyDialog logic: SlotLotto_AddCurrencyDialog {}
    property alias addInput: addInput
    property alias slider: slider
    title: Texts.arg("AddCurrencyX", [logic.currencyString], Texts.revision)
    okLabel: Texts.get("OK", Texts.revision)
    cancelLabel: Texts.get("Cancel", Texts.revision)
    Component.onCompleted: showLoading()
    Connections {
        target: dialog.logic
        function onChanged() {
            if (dialog.logic.isLoaded && dialog.isLoading) {
                dialog.showContent()
                addInput.text = Formats.typed(dialog.logic.sliderValue)
            }
        }
    }
    function ok() { logic.ok(addInput.text) }
    function cancel() { logic.cancel() }
    function close(dispose) { logic.cancel() }

    Row {
        width: parent.width
        LabelHelper { width: parent.width / 2; text: Texts.get("SlotLottoAvailable", Texts.revision); size: 13; color: "#A9AEB8"; horizontalAlign: "left" }
        MoneyFormatLabel { objectName: "maxLabel"; width: parent.width / 2; money: dialog.logic.maxAddAmount; size: 13; bold: true; horizontalAlign: "right" }
    }
    MoneyTextInput {
        id: addInput
        objectName: "addInput"
        width: parent.width
        size: 16
        prompt: Texts.get("Amount", Texts.revision)
        errorString: dialog.logic.errorString
        onEnter: dialog.ok()
        onTextChanged: {
            var v = Number(text)
            if (!isNaN(v) && text !== "" && v >= slider.from && v <= slider.to && Math.abs(v - slider.value) >= 0.005)
                slider.value = v
        }
    }
    ThemedSlider {
        id: slider
        objectName: "slider"
        width: parent.width
        from: dialog.logic.minAddAmount
        to: Math.max(dialog.logic.minAddAmount, dialog.logic.maxAddAmount)
        stepSize: 0.01
        value: dialog.logic.sliderValue
        Accessible.name: Texts.get("Amount", Texts.revision)
        onMoved: {
            dialog.logic.sliderValue = Math.round(value * 100) / 100
            addInput.text = Formats.typed(dialog.logic.sliderValue)
        }
    }
    LabelHelper {
        width: parent.width
        text: dialog.logic.errorString
        visible: text !== ""
        size: 12; color: "#FF6B5A"
        wrapMode: Text.WordWrap
    }
}
