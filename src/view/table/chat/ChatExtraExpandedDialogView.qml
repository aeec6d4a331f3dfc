import QtQuick
import QtQuick.Layouts
import Felt
import FeltScreens

// The expanded table chat: a header, the long history and the send row.
Rectangle {
    id: dialog
    property ChatExtraExpandedDialog logic: ChatExtraExpandedDialog {}
    signal closeRequested()
    // Shown as a pop-up, the close icon removes and disposes it.
    onCloseRequested: if (PopupManager.isPopUp(dialog)) PopupManager.removePopUp(dialog)
    width: 640; height: 480
    radius: 10
    color: "#1A1D24"
    border.color: "#3A3F4B"
    border.width: 1

    function sendNow() {
        const result = logic.send(chatInput.text, chatInput.prompt)
        if (result === ChatExtraExpandedDialog.Sent)
            chatInput.text = ""
        else if (result === ChatExtraExpandedDialog.Refused)
            chatInput.forceActiveFocus()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 1
        spacing: 0

        Rectangle {
            id: headerLayoutGroup
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            radius: 10
            color: "#252A33"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 10; color: parent.color }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#3A3F4B" }
            LabelHelper {
                anchors.left: parent.left; anchors.leftMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.get("TableChat")
                size: 18
                bold: true
                color: "white"
            }
            CloseXIcon {
                id: closeIcon
                anchors.right: parent.right; anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                width: 44; height: 44; maxGlyphHeight: 26
                onTriggered: dialog.closeRequested()
            }
        }

        ChatLineList {
            id: chatList
            objectName: "chatList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 14
            spacing: 4
            // As in the box: rows leaving at the front are bound again to the
            // lines coming in at the end rather than made anew.
            reuseItems: true
            model: dialog.logic.lineModel
            delegate: ItemRenderer_Chat_LYTA {
                required property var lineData
                width: chatList.width
                line: lineData
                nicknameSize: 15
                messageSize: 15
            }
            Component.onCompleted: positionViewAtEnd()
            LabelHelper {
                anchors.centerIn: parent
                visible: chatList.count === 0
                text: Texts.get("ChatEmpty")
                color: "#7A8090"
                size: 15
            }
        }

        Rectangle {
            id: sendGroup
            // Too narrow for the whole prompt beside the button, the button
            // goes under the input.
            readonly property real inner: width - 24
            readonly property bool stacked: inner - Math.max(80, sendButton.implicitWidth) - 10 < promptMetrics.advanceWidth + 40
            Layout.fillWidth: true
            Layout.preferredHeight: stacked ? 12 + 44 + 8 + 44 + 12 : 64
            color: "#20242C"
            radius: 10
            Rectangle { anchors.top: parent.top; width: parent.width; height: 10; color: parent.color }
            Rectangle { anchors.top: parent.top; width: parent.width; height: 1; color: "#3A3F4B" }
            TextMetrics {
                id: promptMetrics
                font: chatInput.font
                text: chatInput.prompt
            }
            GridLayout {
                anchors.fill: parent
                anchors.margins: 12
                columns: sendGroup.stacked ? 1 : 2
                rowSpacing: 8
                columnSpacing: 10
                FormattedTextInput {
                    id: chatInput
                    objectName: "chatInput"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    prompt: Texts.get("ChatPrompt")
                    errorString: dialog.logic.errorText
                    textFormat_horizontalAlign: "left"
                    onEnter: dialog.sendNow()
                }
                FormattedButton {
                    id: sendButton
                    objectName: "sendButton"
                    Layout.preferredWidth: Math.max(80, implicitWidth)
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignRight
                    text: Texts.get("Send")
                    onClicked: dialog.sendNow()
                }
            }
        }
    }
    Timer { id: scrollTimer; interval: 250; onTriggered: chatList.scrollToEnd() }
    Connections {
        target: dialog.logic
        function onScrollToEndRequested() { if (!scrollTimer.running) scrollTimer.start() }
    }
}
