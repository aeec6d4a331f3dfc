import QtQuick
import Felt

// One chat line: the nickname with ":", up to five card glyphs, the message.
// Every text is plain, as the server sent it.
Item {
    id: row
    property var line: null
    property real nicknameSize: 10
    property real messageSize: 9
    readonly property var cards: line && line.cards ? line.cards : []

    implicitHeight: flow.implicitHeight + 2
    height: implicitHeight

    Flow {
        id: flow
        width: row.width
        spacing: 4
        LabelHelper {
            id: nickname
            visible: !!row.line && row.line.hasNickname
            text: visible ? row.line.nickname : ""
            color: row.line ? row.line.colorNickname : "white"
            bold: !!row.line && row.line.boldNickname
            size: row.nicknameSize
        }
        Repeater {
            model: 5
            delegate: CardLabelHelper {
                required property int index
                cardIndex: index < row.cards.length ? row.cards[index] : -1
                size: row.nicknameSize
            }
        }
        LabelHelper {
            id: message
            visible: !!row.line && row.line.hasMessage
            text: visible ? row.line.message : ""
            color: row.line ? row.line.colorMessage : "white"
            bold: !!row.line && row.line.boldMessage
            size: row.messageSize
            width: Math.min(implicitWidth, row.width)
            wrapMode: Text.Wrap
        }
    }
}
