import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens
import FeltDev

// A form whose values survive closing and opening it again within one run.
Rectangle {
    id: view
    objectName: "TEST_SaveProgressService"
    property QtObject logic: DevScreenLogic {
        id: devLogic
        screenTag: "TEST_SaveProgressService"
        onClosing: saveProgressService.save()
    }
    property alias progress: saveProgressService
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    color: "#16181E"
    // Leaving the stage (hidden behind another screen) saves too.
    onVisibleChanged: if (!visible) saveProgressService.save()
    Component.onCompleted: saveProgressService.load()

    SaveProgressService {
        id: saveProgressService
        uniqueTag: "TEST_SaveProgressService"
        inputs: [tourneyNameInput, bbAmountInput, moneyTextInput, checkInput, numericStepperInput]
    }
    Validate_TextInput { textInput: tourneyNameInput }
    Validate_NumberMinMax { textInput: bbAmountInput; min: 1; max: 1000 }
    Validate_NumberMinMax { textInput: moneyTextInput; min: 0.01; max: 10000 }

    Image { id: tableImage; anchors.fill: parent; opacity: 0.15 }
    Column {
        x: 20; y: 60; width: parent.width - 40
        spacing: 14
        FormattedTextInput { id: tourneyNameInput; objectName: "tourneyNameInput"; width: parent.width; prompt: "Tournament name"; Accessible.name: prompt }
        FormattedTextInput { id: bbAmountInput; objectName: "bbAmountInput"; width: parent.width; prompt: "Big blind"; Accessible.name: prompt }
        MoneyTextInput { id: moneyTextInput; objectName: "moneyTextInput"; width: parent.width; prompt: "Amount"; Accessible.name: prompt }
        CheckBox { id: checkInput; objectName: "checkInput"; palette.windowText: "#EEEEEE"; text: "Check"; Accessible.name: text }
        SpinBox { id: numericStepperInput; objectName: "numericStepperInput"; from: 0; to: 100; Accessible.name: "Stepper" }
        FormattedButton { objectName: "destroyProgressButton"; text: "SaveProgressService.destroy"; onClicked: saveProgressService.destroyProgress() }
    }
    FormattedButton {
        objectName: "closeButton"
        anchors.bottom: parent.bottom; anchors.bottomMargin: 20; anchors.horizontalCenter: parent.horizontalCenter
        text: "Close"
        onClicked: devLogic.close()
    }
}
