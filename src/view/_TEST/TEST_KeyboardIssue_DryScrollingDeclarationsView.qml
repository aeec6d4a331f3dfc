import QtQuick
import Felt
import FeltScreens

KeyboardTestScreen {
    id: screen
    screenTag: "TEST_KeyboardIssue_DryScrollingDeclarations"
    titleKey: "DryScrollingDeclarations"
    property alias scrollerCon: scrollerCon
    Flickable {
        id: scrollerCon
        objectName: "scrollerCon"
        anchors.fill: parent
        contentHeight: inputs.height
        clip: true
        KeyboardScrollingInputs { id: inputs; width: scrollerCon.width }
    }
    // Not displayed: they only put their errors on the inputs.
    Validate_NumberMinMax { textInput: inputs.numInput1; min: 1; max: 100 }
    Validate_NumberMinMax { textInput: inputs.numInput2; min: 10; max: 1000 }
    Validate_NumberMinMax { textInput: inputs.numInput3; min: 0; max: 9 }
    Validate_TextInput { textInput: inputs.textInput1 }
    Validate_TextInput { textInput: inputs.textInput2 }
    Validate_TextInput { textInput: inputs.textInput3 }
    Validate_TextInput { textInput: inputs.textInput4 }
}
