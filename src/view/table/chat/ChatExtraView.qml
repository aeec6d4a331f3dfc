import QtQuick
import Felt
import FeltScreens

// The chat box on the table: the latest lines; a tap opens the expanded chat.
Item {
    id: box
    property ChatExtra chat: ChatExtra {}
    signal expandRequested()
    implicitWidth: 260
    implicitHeight: 110
    Accessible.role: Accessible.Button
    Accessible.name: Texts.get("Access_OpenTableChat", Texts.revision)
    Accessible.onPressAction: box.expandRequested()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "#A0101318"
        border.color: "#30FFFFFF"
    }
    ChatLineList {
        id: chatList
        objectName: "chatList"
        anchors.fill: parent
        anchors.margins: 6
        interactive: false
        spacing: 1
        // A line leaving at the front gives its row to the one coming in at
        // the end: a flood binds rows again instead of making them.
        reuseItems: true
        model: box.chat.shownModel
        delegate: ItemRenderer_Chat_LYTA {
            required property var lineData
            width: chatList.width
            line: lineData
            // The stage's least readable size.
            messageSize: 10
        }
    }
    // New lines scroll the box to its end a quarter second later; during a
    // flood that is once per quarter second, not once per line.
    Connections {
        target: box.chat
        function onFlushed() { if (!scrollTimer.running) scrollTimer.start() }
    }
    Timer {
        id: scrollTimer
        interval: 250
        onTriggered: chatList.scrollToEnd()
    }
    MouseArea {
        anchors.fill: parent
        onClicked: box.expandRequested()
    }
}
