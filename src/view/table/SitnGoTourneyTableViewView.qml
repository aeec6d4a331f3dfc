import QtQuick
import Felt
import FeltScreens

// The tournament and sit-and-go table screen: the frame with the tournament's
// header buttons and its notices over the felt.
TableScreenFrame {
    id: tourney
    logic: SitnGoTourneyTableView {}
    onCloseRequested: logic.closeButton()
    addChipsButton.visible: false
    tableSettingsButton.visible: false
    property alias tourneyLobbyButton: tourneyLobbyButton
    property alias tourneyTableInfoDialogButton: tourneyTableInfoDialogButton
    property alias pleaseWaitForStartMessage: pleaseWaitForStartMessage
    property alias waitingForRebalanceMessage: waitingForRebalanceMessage
    property alias waitingForHandForHandMessage: waitingForHandForHandMessage
    property alias breakingMessage: breakingMessage
    property alias adWidget: adWidget
    property alias handForHandMessage: handForHandMessage

    // The tournament's buttons, left of the header's close X.
    headerButtons: [
        TourneyLobbyIcon {
            id: tourneyLobbyButton
            objectName: "tourneyLobbyButton"
            width: 34; height: 34
            onTriggered: tourney.logic.tourneyLobbyButton()
        },
        TourneyTableInfoDialogIcon {
            id: tourneyTableInfoDialogButton
            objectName: "tourneyTableInfoDialogButton"
            width: 34; height: 34
            onTriggered: tourney.logic.tourneyTableInfoDialogButton()
        }
    ]

    // The notices stay above the connecting overlay, so they show while the table syncs.
    Item {
        id: noticeLayer
        parent: tourney
        z: 10
        anchors.fill: parent
        anchors.topMargin: tourney.header.height
        anchors.bottomMargin: tourney.footerHeight

        // Above the middle, clear of the overlay's own text and of the chat
        // ticker in the felt's corner; as wide as the felt lets them be.
        Column {
            id: notices
            readonly property real room: parent.width - 24
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top; anchors.topMargin: 42
            spacing: 10
            TournamentPleaseWaitToStartMessageView {
                id: pleaseWaitForStartMessage
                objectName: "pleaseWaitForStartMessage"
                maxWidth: notices.room
                anchors.horizontalCenter: parent.horizontalCenter
                widget: tourney.logic.pleaseWaitForStartMessage
            }
            TournamentRebalanceNeededMessage {
                id: waitingForRebalanceMessage
                objectName: "waitingForRebalanceMessage"
                maxWidth: notices.room
                anchors.horizontalCenter: parent.horizontalCenter
                visible: tourney.logic.waitingForRebalanceVisible
            }
            TournamentWaitingForHandForHandMessage {
                id: waitingForHandForHandMessage
                objectName: "waitingForHandForHandMessage"
                maxWidth: notices.room
                anchors.horizontalCenter: parent.horizontalCenter
                visible: tourney.logic.waitingForHandForHandVisible
            }
            TournamentBreakingMessageView {
                id: breakingMessage
                objectName: "breakingMessage"
                maxWidth: notices.room
                anchors.horizontalCenter: parent.horizontalCenter
                widget: tourney.logic.breakingMessage
            }
        }
        AdWidgetView {
            id: adWidget
            objectName: "adWidget"
            anchors.left: parent.left; anchors.bottom: parent.bottom; anchors.margins: 8
            widget: tourney.logic.adWidget
        }
        Hand4HandPlayIcon {
            id: handForHandMessage
            objectName: "handForHandMessage"
            anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 8
            width: 40; height: 40
            visible: tourney.logic.handForHandVisible
            onTriggered: tourney.logic.handForHandMessageTapped()
        }
    }
}
