import QtQuick
import Felt

// One wager line of a lottery hand: its cards, the wager, both hand values
// and both wins, striped by the line's number.
Rectangle {
    id: row
    required property var modelData
    height: 48
    color: modelData.background
    Row {
        anchors.fill: parent; anchors.leftMargin: 4
        // The cards take the room they need; the wager has what is left of its share.
        Item {
            id: cardsCell
            width: Math.max(parent.width * 0.26, cardsWidget.width + 6); height: parent.height
            CardsWidget { id: cardsWidget; objectName: "cardsWidget"; anchors.verticalCenter: parent.verticalCenter; cards: row.modelData.cards; size: 11 }
        }
        LabelHelper { objectName: "wagerAmount"; width: parent.width * 0.40 - cardsCell.width; height: parent.height; text: row.modelData.wagerAmount; size: 12; horizontalAlign: "left" }
        Column {
            width: parent.width * 0.30; anchors.verticalCenter: parent.verticalCenter
            LabelHelper { objectName: "handValueID_matchCardsID"; width: parent.width; text: row.modelData.handValueID_matchCardsID; size: 11; horizontalAlign: "left"; elide: Text.ElideRight }
            LabelHelper { objectName: "wonAmount_matchCards"; width: parent.width; text: row.modelData.wonAmount_matchCards; size: 12; bold: true; color: Theme.yellow; horizontalAlign: "left" }
        }
        Column {
            width: parent.width * 0.30; anchors.verticalCenter: parent.verticalCenter
            LabelHelper { objectName: "handValueID_handBonusID"; width: parent.width; text: row.modelData.handValueID_handBonusID; size: 11; horizontalAlign: "left"; elide: Text.ElideRight }
            LabelHelper { objectName: "wonAmount_handBonus"; width: parent.width; text: row.modelData.wonAmount_handBonus; size: 12; bold: true; color: "#FF6B5A"; horizontalAlign: "left" }
        }
    }
}
