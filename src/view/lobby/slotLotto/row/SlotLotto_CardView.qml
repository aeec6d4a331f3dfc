import QtQuick
import Felt

// One card of a lottery row, drawn from rank and suit at the size its card
// object gives, with the green highlight frame 4 pixels beyond each edge.
Item {
    id: view
    property var card: null
    readonly property int suit: card ? card.suit : -1
    readonly property string rankText: card && card.rank >= 0 ? "23456789TJQKA"[card.rank] : ""
    readonly property string rankLabel: rankText === "T" ? "10" : rankText
    readonly property color suitColor: ["#1C8A3E", "#1F5FD1", "#D32F2F", "#1A1A1A"][Math.max(0, suit)]
    x: card ? card.x : 0
    y: card ? card.y : 0
    width: card ? card.width : 0
    height: card ? card.height : 0
    visible: card ? card.visible && !card.isFacedown : false
    opacity: card ? card.alpha : 1
    Accessible.role: Accessible.Graphic
    Accessible.name: card ? card.code : ""

    Rectangle {
        id: cardHighlightImage
        objectName: "cardHighlightGreen"
        visible: view.card ? view.card.isHighlight : false
        x: -4; y: -4
        width: view.width + 8; height: view.height + 8
        radius: 8
        color: "transparent"
        border.color: "#37E05A"
        border.width: 4
    }
    Rectangle {
        anchors.fill: parent
        radius: 6
        color: "#FCFCFA"
        border.color: "#B8B8B0"
        border.width: 1
        LabelHelper {
            x: view.width * 0.07; y: 0
            text: view.rankLabel
            color: view.suitColor
            size: Math.max(8, view.height * (view.rankLabel.length > 1 ? 0.3 : 0.34))
            bold: true
            horizontalAlign: "left"
        }
        SuitShape {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.42
            width: parent.width * 0.52; height: width
            suit: Math.max(0, view.suit)
            color: view.suitColor
        }
    }
}
