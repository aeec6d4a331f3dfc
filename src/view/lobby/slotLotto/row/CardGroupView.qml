import QtQuick
import Felt
import FeltScreens

// A lottery card row: its caption on the left and the cards, which slide out
// from the middle slot. The match row's caption is the match text; a line's
// is its number.
Item {
    id: row
    property CardGroup group: null
    property real captionWidth: group && group.isMatch ? 230 : 70
    // The smallest design size that stays readable at the board's scale.
    property real minimumTextSize: 0
    LabelHelper {
        id: labelHelper
        objectName: "caption"
        width: row.captionWidth; height: parent.height
        text: !row.group ? "" : row.group.isMatch ? Texts.get("MatchTheseCards", Texts.revision) : String(row.group.lineNumber)
        color: row.group && row.group.isMatch ? "#FF9326" : "#218F61"
        size: Math.max(row.group && row.group.isMatch ? 30 : 55, row.minimumTextSize)
        bold: true
        wrapMode: Text.WordWrap
    }
    Item {
        id: cardsGroup
        objectName: "cardsGroup"
        x: row.captionWidth + 6
        width: parent.width - x
        height: parent.height - 10
        anchors.verticalCenter: parent.verticalCenter
        visible: row.group ? row.group.cardsVisible : false
        onWidthChanged: if (row.group) row.group.groupWidth = width
        onHeightChanged: if (row.group) row.group.groupHeight = height
        Component.onCompleted: if (row.group) { row.group.groupWidth = width; row.group.groupHeight = height }
        Repeater {
            model: row.group ? row.group.cards : []
            SlotLotto_CardView { required property var modelData; card: modelData }
        }
    }
}
