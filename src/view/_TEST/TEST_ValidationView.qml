import QtQuick
import Felt
import FeltScreens

// Live validation on three inputs; nothing is submitted.
DevView {
    screenTag: "TEST_Validation"
    Image { id: tableImage; anchors.fill: parent; opacity: 0.15 }
    Column {
        x: 20; y: 40; width: parent.width - 40
        spacing: 30
        FormattedTextInput { id: tourneyNameInput; objectName: "tourneyNameInput"; width: parent.width; prompt: "Tournament name"; Accessible.name: prompt }
        FormattedTextInput { id: bbAmountInput; objectName: "bbAmountInput"; width: parent.width; prompt: "Big blind"; Accessible.name: prompt }
        MoneyTextInput { id: moneyTextInput; objectName: "moneyTextInput"; width: parent.width; prompt: "Amount"; Accessible.name: prompt }
    }
    Validate_TextInput { textInput: tourneyNameInput }
    Validate_NumberMinMax { textInput: bbAmountInput; min: 2; max: 200 }
    Validate_NumberMinMax { textInput: moneyTextInput; min: 1; max: 5000 }
}
