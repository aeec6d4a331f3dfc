import QtQuick
import Felt

// Up to five card glyphs side by side: three, or five for a five-card game.
Row {
    id: widget
    property var cards: []
    readonly property bool is5CardGame: cards.length === 5
    property real size: 12
    spacing: 2
    Repeater {
        model: widget.cards
        CardLabelHelper { required property var modelData; cardIndex: modelData; size: widget.size }
    }
}
