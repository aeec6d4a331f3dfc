import QtQuick
import Felt
import FeltScreens

// The chat box folded to one line where the felt needs the room: the newest
// line the box shows, cut to the width (the table's name until a line comes);
// a tap opens the expanded chat.
Rectangle {
    id: ticker
    property ChatExtra chat: null
    signal expandRequested()
    readonly property var line: chat ? chat.lastShownLine : ({})
    readonly property var cards: line && line.cards ? line.cards : []
    readonly property bool hasLine: !!line && (!!line.hasNickname || !!line.hasMessage || cards.length > 0)
    implicitHeight: 34
    radius: 8
    color: "#B0101318"
    border.color: "#30FFFFFF"
    clip: true
    Accessible.role: Accessible.Button
    Accessible.name: Texts.get("Access_OpenTableChat", Texts.revision)
    Accessible.onPressAction: ticker.expandRequested()

    Row {
        id: lineRow
        anchors.left: parent.left; anchors.leftMargin: 8
        anchors.right: parent.right; anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        LabelHelper {
            id: nickname
            objectName: "tickerNickname"
            visible: ticker.hasLine && !!ticker.line.hasNickname
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, lineRow.width * 0.6)
            elide: Text.ElideRight
            text: visible ? ticker.line.nickname : ""
            color: visible ? ticker.line.colorNickname : "white"
            bold: visible && ticker.line.boldNickname
            size: 12
        }
        Row {
            id: cardsRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            visible: ticker.hasLine && ticker.cards.length > 0
            Repeater {
                model: ticker.hasLine ? Math.min(5, ticker.cards.length) : 0
                delegate: CardLabelHelper {
                    required property int index
                    cardIndex: ticker.cards[index]
                    size: 12
                }
            }
        }
        LabelHelper {
            id: message
            objectName: "tickerMessage"
            visible: ticker.hasLine ? !!ticker.line.hasMessage : true
            anchors.verticalCenter: parent.verticalCenter
            // What the nickname and the cards leave of the line, whichever way it runs.
            width: Math.max(0, Math.min(implicitWidth, lineRow.width
                - (nickname.visible ? nickname.width + lineRow.spacing : 0)
                - (cardsRow.visible ? cardsRow.width + lineRow.spacing : 0)))
            elide: Text.ElideRight
            // Before the first line the ticker says what it is.
            text: ticker.hasLine ? ticker.line.message : Texts.get("TableChat", Texts.revision)
            color: ticker.hasLine ? ticker.line.colorMessage : "#9EA3AE"
            bold: ticker.hasLine && ticker.line.boldMessage
            size: 12
            horizontalAlign: "left"
        }
    }
    // A finger's 40 px, past the line's edges.
    TouchArea { onClicked: ticker.expandRequested() }
}
