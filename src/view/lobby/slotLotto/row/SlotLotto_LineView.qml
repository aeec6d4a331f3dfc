import QtQuick
import Felt
import FeltScreens

// One wager line: its number and cards, the bet, the match win and the hand
// bonus; black at half opacity while revealed; the overlay marks an error or
// a line that was not wagered and goes away when touched.
Item {
    id: lineView
    property SlotLotto_Line line: null
    property alias enterBetInput: enterBetInput
    property alias errorOverlay: errorOverlay
    property alias matchLabel: matchLabel
    property alias handBonusLabel: handBonusLabel
    readonly property real betX: 442
    readonly property real betWidth: 180
    // The design sizes the board needs for readable texts and prompts and a
    // finger's target at the scale it is drawn (see the board).
    property real readableSize: 0
    property real promptSize: 0
    property real touchSize: 0
    readonly property real boxHeight: Math.max(parent ? height - 24 : 0, Math.min(height - 4, touchSize))

    Rectangle {
        id: highlightBackgroundSkin
        anchors.fill: parent
        color: "black"
        opacity: 0.5
        visible: lineView.line ? lineView.line.isHighlighted : false
    }
    CardGroupView {
        id: cardGroup
        x: 0; width: 436; height: parent.height
        minimumTextSize: lineView.readableSize
        group: lineView.line ? lineView.line.cardGroup : null
    }
    EnterBetTextInput {
        id: enterBetInput
        objectName: "enterBetInput"
        x: lineView.betX; width: lineView.betWidth
        height: lineView.boxHeight
        anchors.verticalCenter: parent.verticalCenter
        line: lineView.line
        minimumPromptSize: lineView.promptSize
        minimumTextSize: lineView.readableSize
    }
    Rectangle {
        id: matchBox
        x: 632; width: 170; height: lineView.boxHeight
        anchors.verticalCenter: parent.verticalCenter
        color: "transparent"; border.color: "#EAE9EB"; border.width: 3; radius: 4
        MoneyFormatLabel {
            id: matchLabel
            objectName: "matchLabel"
            anchors.fill: parent
            text: lineView.line ? lineView.line.matchText : ""
            size: Math.max(28, lineView.readableSize); bold: true; color: "#FFC400"
        }
    }
    Rectangle {
        id: handBonusBox
        x: 810; width: 170; height: lineView.boxHeight
        anchors.verticalCenter: parent.verticalCenter
        color: "transparent"; border.color: "#EAE9EB"; border.width: 3; radius: 4
        MoneyFormatLabel {
            id: handBonusLabel
            objectName: "handBonusLabel"
            anchors.fill: parent
            text: lineView.line ? lineView.line.handBonusText : ""
            size: Math.max(28, lineView.readableSize); bold: true; color: "#FF5A4A"
        }
    }
    Rectangle {
        id: errorOverlay
        objectName: "errorOverlay"
        anchors.fill: parent
        visible: lineView.line ? lineView.line.isErrorOverlay : false
        color: lineView.line && lineView.line.errorString !== "" ? "#D9200A0A" : "#8C000000"
        radius: 4
        LabelHelper {
            anchors.fill: parent
            anchors.margins: 8
            text: lineView.line ? lineView.line.errorString : ""
            size: Math.max(30, lineView.readableSize); bold: true; color: "#FFD7D0"
            wrapMode: Text.WordWrap
        }
        Accessible.role: Accessible.Button
        Accessible.name: Texts.get("SlotLottoDismiss", Texts.revision)
        Accessible.description: lineView.line ? lineView.line.errorString : ""
        Accessible.onPressAction: lineView.line.overlayTapped()
        MouseArea {
            anchors.fill: parent
            onReleased: (mouse) => { if (contains(Qt.point(mouse.x, mouse.y))) lineView.line.overlayTapped() }
        }
    }
}
