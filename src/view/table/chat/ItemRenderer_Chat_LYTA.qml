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
    // Places the parts now rather than at the next frame (see ChatLineList).
    function settle() { flow.forceLayout() }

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
        // Only the glyphs a line carries are made (at most five): a flood of
        // lines without cards makes none.
        Repeater {
            model: Math.min(5, row.cards.length)
            delegate: CardLabelHelper {
                required property int index
                cardIndex: row.cards[index]
                size: row.nicknameSize
            }
        }
        LabelHelper {
            id: message
            objectName: "lineMessage"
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
