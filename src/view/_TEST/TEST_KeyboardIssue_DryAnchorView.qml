import QtQuick
import Felt

KeyboardTestScreen {
    screenTag: "TEST_KeyboardIssue_DryAnchor"
    titleKey: "Dry"
    property alias textInput1: textInput1
    property alias textInput2: textInput2
    property alias textInput3: textInput3
    FormattedTextInput {
        id: textInput1; objectName: "textInput1"; prompt: "textInput1"; Accessible.name: prompt
        anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 10
    }
    FormattedTextInput {
        id: textInput2; objectName: "textInput2"; prompt: "textInput2"; Accessible.name: prompt
        anchors.left: parent.left; anchors.right: parent.right; anchors.top: textInput1.bottom; anchors.margins: 10
    }
    PlainInput {
        id: textInput3; objectName: "textInput3"; prompt: "textInput3"
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 10
    }
}
