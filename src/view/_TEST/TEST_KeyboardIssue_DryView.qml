import QtQuick
import Felt

KeyboardTestScreen {
    screenTag: "TEST_KeyboardIssue_Dry"
    titleKey: "Dry"
    Column {
        anchors.fill: parent; anchors.margins: 10
        spacing: 14
        FormattedTextInput { width: parent.width; prompt: "1"; Accessible.name: "Formatted input 1" }
        FormattedTextInput { width: parent.width; prompt: "2"; Accessible.name: "Formatted input 2" }
        PlainInput { width: parent.width; prompt: "3" }
        PlainInput { width: parent.width; prompt: "4" }
        MoneyTextInput { width: parent.width; prompt: "5"; Accessible.name: "Money input 5" }
        MoneyTextInput { width: parent.width; prompt: "6"; Accessible.name: "Money input 6" }
        PlainInput { width: parent.width; prompt: "7" }
    }
}
