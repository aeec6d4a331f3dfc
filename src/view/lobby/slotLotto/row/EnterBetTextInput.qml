import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The bet of one line, an amount as the shown language writes it. Its
// prompt pulses four times, or until the field first gains or loses focus.
TextField {
    id: input
    property var line: null
    readonly property int initialSize: 22
    readonly property int maxSize: 25
    property real promptSize: initialSize
    // On a board drawn small the prompt and the bet grow to stay readable;
    // the pulse keeps its proportions.
    property real minimumPromptSize: 0
    property real minimumTextSize: 0
    readonly property real promptGrowth: Math.max(1, minimumPromptSize / initialSize)
    property bool promptBold: true
    property bool pulseStopped: false
    text: line ? line.betText : ""
    enabled: line ? line.inputEnabled : true
    validator: RegularExpressionValidator { regularExpression: AmountRule.allowed }
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    color: "#FFC400"
    placeholderText: Texts.get("SlotLottoEnterBet", Texts.revision)
    placeholderTextColor: "#FFC400"
    font.family: Theme.fontFamily
    font.pixelSize: Math.ceil(text.length > 0 ? Math.max(40, minimumTextSize) : promptSize * promptGrowth)
    font.bold: text.length > 0 ? true : promptBold
    horizontalAlignment: TextInput.AlignHCenter
    verticalAlignment: TextInput.AlignVCenter
    padding: 6
    Accessible.name: line ? Texts.arg("SlotLottoBetOnLineX", [String(line.lineNumber)], Texts.revision) : ""
    background: Rectangle {
        radius: 6
        color: input.enabled ? "#0E3A1C" : "#1A2A1F"
        border.color: input.activeFocus ? "#FFC400" : "#6B5A16"
        border.width: 2
    }
    onTextChanged: {
        if (!line) return
        line.betText = text
        if (line.betText !== text) text = line.betText
    }
    onActiveFocusChanged: stopPulse()
    function stopPulse() {
        if (pulseStopped) return
        pulseStopped = true
        pulse.stop()
        promptSize = initialSize
        promptBold = true
    }
    SequentialAnimation {
        id: pulse
        loops: 4
        running: true
        NumberAnimation { target: input; property: "promptSize"; to: input.maxSize; duration: 1500 }
        PropertyAction { target: input; property: "promptBold"; value: true }
        PauseAnimation { duration: 500 }
        PropertyAction { target: input; property: "promptBold"; value: false }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: input; property: "promptSize"; to: input.initialSize; duration: 1500 }
    }
}
