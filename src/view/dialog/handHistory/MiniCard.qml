import QtQuick
import Felt

// A small face-up card drawn from its text (rank then suit letter).
Rectangle {
    id: card
    property string card: ""
    readonly property string rank: card.length > 1 ? card.substring(0, card.length - 1).toUpperCase() : card
    readonly property string suit: card.length > 1 ? card.charAt(card.length - 1).toLowerCase() : ""
    readonly property string suitGlyph: ({ "c": "\u2663", "d": "\u2666", "h": "\u2665", "s": "\u2660" })[suit] || ""
    readonly property color ink: (suit === "d" || suit === "h") ? "#C62828" : "#1B1B1B"
    width: 24; height: 32
    radius: 3
    color: "#FAFAF7"
    border.color: "#B8BBC2"
    Column {
        anchors.centerIn: parent
        spacing: -3
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.rank === "T" ? "10" : card.rank
            textFormat: Text.PlainText
            font.pixelSize: 12; font.bold: true
            color: card.ink
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.suitGlyph
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: card.ink
        }
    }
}
