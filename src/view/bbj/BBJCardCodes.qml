import QtQuick
import Felt

// Card codes ("AsKh") drawn as small faces; anything that names no card is skipped.
Row {
    id: codesRow
    property string codes: ""
    property real cardHeight: 30
    spacing: 3
    readonly property var cards: {
        var out = []
        var s = codes.replace(/[^0-9A-Za-z]/g, "")
        for (var i = 0; i + 1 < s.length; i += 2) {
            var r = "23456789TJQKA".indexOf(s[i].toUpperCase())
            var u = "cdhs".indexOf(s[i + 1].toLowerCase())
            if (r >= 0 && u >= 0) out.push({ rank: r, suit: u })
        }
        return out
    }
    Repeater {
        model: codesRow.cards
        Rectangle {
            required property var modelData
            readonly property color suitColor: ["#1C8A3E", "#1F5FD1", "#D32F2F", "#1A1A1A"][modelData.suit]
            width: Math.round(codesRow.cardHeight * 0.72); height: codesRow.cardHeight
            radius: 3
            color: "#FCFCFA"; border.color: "#B8B8B0"; border.width: 0.6
            LabelHelper {
                x: 2; y: 0
                text: "23456789TJQKA"[parent.modelData.rank] === "T" ? "10" : "23456789TJQKA"[parent.modelData.rank]
                size: Math.round(codesRow.cardHeight * 0.46); bold: true; color: parent.suitColor
                horizontalAlign: "left"
                font.letterSpacing: text.length > 1 ? -1.5 : 0
            }
            SuitShape {
                anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 2
                width: codesRow.cardHeight * 0.4; height: width
                suit: parent.modelData.suit
                color: parent.suitColor
            }
        }
    }
}
