import QtQuick
import Felt
import FeltScreens

// The inline card glyph of chat lines: the rank character, then the suit,
// on a white-to-grey tile. Nothing shows for a value that is no card.
Rectangle {
    id: glyph
    property int cardIndex: -1
    property real size: 10
    readonly property bool isCard: CardGlyph.isCard(cardIndex)
    function setup(index) { cardIndex = index }
    visible: isCard
    width: isCard ? row.implicitWidth + 4 : 0
    height: size + 5
    radius: 2
    gradient: Gradient {
        GradientStop { position: 0; color: "#FFFFFF" }
        GradientStop { position: 1; color: "#999999" }
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 1
        LabelHelper {
            text: CardGlyph.rankText(glyph.cardIndex)
            color: Theme.color(CardGlyph.colorOf(glyph.cardIndex))
            size: glyph.size
            bold: true
        }
        SuitShape {
            anchors.verticalCenter: parent.verticalCenter
            width: glyph.size * 0.85; height: width
            suit: glyph.isCard ? Math.floor(glyph.cardIndex / 13) : 0
            color: Theme.color(CardGlyph.colorOf(glyph.cardIndex))
        }
    }
}
