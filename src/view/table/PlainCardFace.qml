import QtQuick
import Felt

// A card drawn from its index (suit * 13 + rank), or its back.
Rectangle {
    id: card
    property var sprite
    readonly property int cardIndex: sprite ? sprite.card : -1
    readonly property bool faceDown: !sprite || sprite.faceDown || cardIndex < 0
    readonly property int rank: cardIndex % 13
    readonly property int suit: Math.floor(cardIndex / 13)
    readonly property var rankText: ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]
    readonly property var suitText: ["♣", "♦", "♥", "♠"]
    readonly property color ink: suit === 1 || suit === 2 ? "#C62828" : "#1B1B1B"
    x: sprite ? sprite.x : 0
    y: sprite ? sprite.y : 0
    width: 49
    height: 71
    visible: sprite ? sprite.visible : false
    opacity: sprite ? sprite.alpha : 1
    radius: 5
    color: faceDown ? "#7A1F2B" : "#FAFAF7"
    border.width: sprite && sprite.highlighted ? 3 : 1
    border.color: sprite && sprite.highlighted ? Theme.yellow : (faceDown ? "#F1E3C6" : "#9E9E9E")
    Rectangle {
        visible: card.faceDown
        anchors.fill: parent
        anchors.margins: 4
        radius: 3
        color: "transparent"
        border.color: "#E0B65A"
        border.width: 1
        Grid {
            anchors.centerIn: parent
            columns: 3
            spacing: 4
            Repeater { model: 12; Rectangle { width: 6; height: 6; rotation: 45; color: "#B8860B"; opacity: 0.7 } }
        }
    }
    Text {
        visible: !card.faceDown
        x: 4; y: 2
        text: card.rankText[card.rank] ?? ""
        color: card.ink
        font.pixelSize: 19; font.bold: true
    }
    Text {
        visible: !card.faceDown
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        text: card.suitText[card.suit] ?? ""
        color: card.ink
        font.pixelSize: 30
    }
}
