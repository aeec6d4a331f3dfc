import QtQuick
import Felt

// The look of a Card: a face drawn from rank and suit in four colours, or
// the back; with its drop shadow and highlight frame. Sized and placed by
// the card itself in design pixels.
Item {
    id: cardView
    property var card: null
    readonly property int suit: card ? card.suit : -1
    readonly property string rankText: card && card.rank >= 0 ? "23456789TJQKA"[card.rank] : ""
    readonly property string rankLabel: rankText === "T" ? "10" : rankText
    // Clubs green, diamonds blue, hearts red, spades black.
    readonly property color suitColor: ["#1C8A3E", "#1F5FD1", "#D32F2F", "#1A1A1A"][Math.max(0, suit)]
    x: card ? card.x : 0
    y: card ? card.y : 0
    width: card ? card.width : 49
    height: card ? card.height : 71
    visible: card ? card.visible : false
    opacity: card ? card.alpha : 1
    // The scale the card is shown at, so its cached picture stays sharp.
    property real layerScale: 1
    // The smallest design size its rank stays readable at, shown this small.
    property real readableSize: 0

    // A card is drawn once into a picture (shadow and frame included) and that
    // picture is shown until its face changes: moves and fades redraw nothing.
    Item {
        id: picture
        x: -6; y: -3
        width: cardView.width + 9; height: cardView.height * 75 / 71 + 6
        layer.enabled: true
        layer.smooth: true
        layer.textureSize: Qt.size(Math.ceil(width * cardView.layerScale), Math.ceil(height * cardView.layerScale))
        Item {
            x: 6; y: 3
            width: cardView.width; height: cardView.height
            Rectangle {
                id: cardDropshadowImage
                visible: cardView.card && cardView.card.dropshadow
                x: -4 * cardView.width / 49; y: 0
                width: cardView.width * 53 / 49; height: cardView.height * 75 / 71
                radius: 5
                color: "black"
                opacity: 0.35
            }
            Rectangle {
                id: cardHighlightImage
                visible: cardView.card && cardView.card.isHighlight
                x: -2; y: -2
                width: cardView.width + 4; height: cardView.height + 4
                radius: 6
                color: "transparent"
                border.color: "#FFD54A"
                border.width: 2.5
            }
            Rectangle {
                id: cardImage
                anchors.fill: parent
                radius: 4
                color: "#FCFCFA"
                border.color: "#B8B8B0"
                border.width: 0.6
                visible: cardView.card && !cardView.card.isFacedown
                LabelHelper {
                    x: 3; y: 0
                    text: cardView.rankLabel
                    color: cardView.suitColor
                    size: Math.max(cardView.rankLabel.length > 1 ? 21 : 24, cardView.readableSize)
                    bold: true
                    horizontalAlign: "left"
                    font.letterSpacing: cardView.rankLabel.length > 1 ? -2 : 0
                }
                SuitShape {
                    x: 4; y: 27
                    width: 13; height: 13
                    suit: Math.max(0, cardView.suit)
                    color: cardView.suitColor
                }
                SuitShape {
                    x: parent.width - width - 3; y: parent.height - height - 4
                    width: 27; height: 27
                    suit: Math.max(0, cardView.suit)
                    color: cardView.suitColor
                }
            }
            Rectangle {
                id: cardBack
                anchors.fill: parent
                radius: 4
                visible: cardView.card && cardView.card.isFacedown
                color: "#F4F1EA"
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: Math.max(1.5, parent.width / 18)
                    radius: 3
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#C0262D" }
                        GradientStop { position: 1; color: "#8C141B" }
                    }
                    border.color: "#E9B949"
                    border.width: 0.8
                    Grid {
                        anchors.centerIn: parent
                        columns: 3
                        spacing: parent.width / 10
                        Repeater {
                            model: 9
                            Rectangle {
                                width: cardBack.width / 8; height: width
                                rotation: 45
                                color: "transparent"
                                border.color: "#F0C75E"
                                border.width: 0.7
                            }
                        }
                    }
                }
            }
        }
    }
}
