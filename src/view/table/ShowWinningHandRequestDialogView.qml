import QtQuick
import Felt
import FeltScreens

// The show-hand prompt: a heading with the close icon, the hero's cards (a
// tap toggles a card's mark) and the show and cancel controls. A plain child
// of its table screen, centred on it; the table stays usable around it.
Rectangle {
    id: dialog
    property alias logic: logic
    property alias headerLayoutGroup: headerLayoutGroup
    property alias closeIcon: closeIcon
    property alias c1: c1
    property alias c2: c2
    property alias c3: c3
    property alias c4: c4
    property alias footerLayoutGroup: footerLayoutGroup
    property alias showButton: showButton
    property alias cancelButton: cancelButton
    width: 280
    height: 200
    // Centred on the screen it is added to.
    anchors.centerIn: parent
    radius: 12
    color: Theme.dialogBackground
    border.color: "#3A3D46"
    border.width: 1

    ShowWinningHandRequestDialog { id: logic }

    // Takes the taps that miss the controls, so they don't reach the felt beneath.
    MouseArea { anchors.fill: parent }

    component PromptCard: Item {
        id: slot
        property Card card: null
        property int index: 0
        visible: card ? card.visible : false
        width: 49
        height: 71
        CardView { card: slot.card }
        MouseArea { anchors.fill: parent; onClicked: logic.toggleCard(slot.index) }
    }

    Column {
        anchors.fill: parent
        Item {
            id: headerLayoutGroup
            width: parent.width
            height: 40
            LabelHelper {
                anchors.left: parent.left; anchors.leftMargin: 14
                anchors.right: closeIcon.left; anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.get("ShowWinningHandQuestion", Texts.revision)
                size: 15
                bold: true
                color: Theme.yellow
                horizontalAlign: "left"
                elide: Text.ElideRight
            }
            CloseXIcon {
                id: closeIcon
                anchors.right: parent.right; anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 28; height: 28
                onTriggered: logic.closeIcon_clickHandler()
            }
        }
        Item {
            width: parent.width
            height: 96
            Row {
                anchors.centerIn: parent
                spacing: 10
                PromptCard { id: c1; card: logic.c1; index: 0 }
                PromptCard { id: c2; card: logic.c2; index: 1 }
                PromptCard { id: c3; card: logic.c3; index: 2 }
                PromptCard { id: c4; card: logic.c4; index: 3 }
            }
        }
        Item {
            id: footerLayoutGroup
            width: parent.width
            height: 60
            Row {
                anchors.centerIn: parent
                spacing: 28
                LabelHelper {
                    id: cancelButton
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.get("Cancel", Texts.revision)
                    size: 15
                    color: "#C9CCD3"
                    touchable: true
                    Accessible.role: Accessible.Button
                    onTriggered: logic.closeIcon_clickHandler()
                }
                FormattedButton {
                    id: showButton
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.get("Show", Texts.revision)
                    onClicked: logic.showButton_clickHandler()
                }
            }
        }
    }
}
