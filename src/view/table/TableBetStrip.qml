import QtQuick
import QtQuick.Controls.Basic
import Felt

// The hero's controls at the foot of a table: the prompt to act (fold,
// check or call, bet or raise with an amount), the blinds prompt and I'm back.
Item {
    id: strip
    property var logic
    readonly property string mode: logic ? logic.betPanelMode : "hidden"
    readonly property var p: logic ? logic.betPanel : ({})
    readonly property bool raising: !!p.canRaise
    readonly property real minAmount: raising ? (p.raiseMin || 0) : (p.betMin || 0)
    readonly property real maxAmount: raising ? (p.raiseMax || 0) : (p.betMax || 0)
    property alias foldButton: foldButton
    property alias callButton: callButton
    property alias raiseButton: raiseButton
    property alias imBackButton: imBackButton
    property alias fastFoldButton: fastFoldButton
    property alias postButton: postButton
    width: 470; height: 96
    visible: mode !== "hidden"

    component StripButton: Rectangle {
        id: b
        property string text
        property color tone: "#2A2D36"
        signal clicked()
        width: 140; height: 44; radius: 8
        color: area.pressed ? Qt.darker(tone, 1.3) : tone
        border.color: "#FFC400"; border.width: 1
        Accessible.role: Accessible.Button
        Accessible.name: text
        LabelHelper { anchors.centerIn: parent; text: b.text; size: 15; bold: true; color: "#FFC400" }
        MouseArea { id: area; anchors.fill: parent; onClicked: b.clicked() }
    }

    Column {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        visible: strip.mode === "play"
        Row {
            anchors.right: parent.right
            spacing: 8
            visible: !!(strip.p.canBet || strip.p.canRaise)
            Slider {
                id: amount
                width: 220; height: 30
                from: strip.minAmount; to: Math.max(strip.minAmount, strip.maxAmount)
                value: strip.minAmount
                stepSize: 0.01
                Accessible.name: Texts.get("Amount", Texts.revision)
            }
            LabelHelper { anchors.verticalCenter: parent.verticalCenter; width: 80; text: Formats.chips(amount.value); size: 14; bold: true; color: "#FFFFFF" }
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            StripButton { id: foldButton; text: Texts.get("Fold", Texts.revision); onClicked: strip.logic.fold() }
            StripButton {
                id: callButton
                visible: !!(strip.p.canCheck || strip.p.canCall)
                text: strip.p.canCheck ? Texts.get("Check", Texts.revision)
                                       : Texts.get("Call", Texts.revision) + " " + Formats.chips(strip.p.callAmount || 0)
                onClicked: strip.logic.checkOrCall()
            }
            StripButton {
                id: raiseButton
                visible: !!(strip.p.canBet || strip.p.canRaise)
                tone: "#3A2E00"
                text: (strip.raising ? Texts.get("Raise", Texts.revision) : Texts.get("Bet", Texts.revision)) + " " + Formats.chips(amount.value)
                onClicked: strip.logic.betOrRaise(Math.round(amount.value * 100) / 100)
            }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        visible: strip.mode === "blinds"
        StripButton { text: Texts.get("DontPost", Texts.revision); onClicked: strip.logic.postBlinds(false) }
        StripButton { id: postButton; tone: "#3A2E00"; text: Texts.get("PostBlind", Texts.revision) + " " + Formats.chips(strip.p.amount || 0); onClicked: strip.logic.postBlinds(true) }
    }
    StripButton {
        id: fastFoldButton
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: strip.mode === "fastFold"
        text: Texts.get("FastFold", Texts.revision)
        onClicked: strip.logic.fastFold()
    }
    StripButton {
        id: imBackButton
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: strip.mode === "imBack"
        tone: "#3A2E00"
        text: Texts.get("ImBack", Texts.revision)
        onClicked: strip.logic.imBack()
    }
}
