import QtQuick
import Felt

// The seven inputs of the scrolling keyboard tests: formatted, formatted,
// plain, plain, money, money, plain.
Column {
    id: inputs
    property alias textInput1: textInput1
    property alias textInput2: textInput2
    property alias textInput3: textInput3
    property alias textInput4: textInput4
    property alias numInput1: numInput1
    property alias numInput2: numInput2
    property alias numInput3: numInput3
    property real fieldWidth: width - 20
    spacing: 14
    padding: 10
    FormattedTextInput { id: textInput1; objectName: "textInput1"; width: inputs.fieldWidth; prompt: "textInput1"; Accessible.name: prompt }
    FormattedTextInput { id: textInput2; objectName: "textInput2"; width: inputs.fieldWidth; prompt: "textInput2"; Accessible.name: prompt }
    PlainInput { id: textInput3; objectName: "textInput3"; width: inputs.fieldWidth; prompt: "textInput3" }
    PlainInput { id: textInput4; objectName: "textInput4"; width: inputs.fieldWidth; prompt: "textInput4" }
    MoneyTextInput { id: numInput1; objectName: "numInput1"; width: inputs.fieldWidth; prompt: "numInput1"; Accessible.name: prompt }
    MoneyTextInput { id: numInput2; objectName: "numInput2"; width: inputs.fieldWidth; prompt: "numInput2"; Accessible.name: prompt }
    PlainInput { id: numInput3; objectName: "numInput3"; width: inputs.fieldWidth; prompt: "numInput3" }
}
