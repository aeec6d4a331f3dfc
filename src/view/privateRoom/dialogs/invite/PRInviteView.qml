import QtQuick
import Felt
import FeltScreens

// Inviting players into a room: by invite code, or again from earlier invitees.
ScreenBase {
    id: screen
    objectName: "PRInvite"
    logic: PRInvite {}
    readonly property PRInvite invite: logic
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: invite.backPressed()
    Keys.onEscapePressed: invite.backPressed()
    Keys.onMenuPressed: invite.menuPressed()

    Connections {
        target: invite
        function onCodeErrorChanged(error) { codeGroup.errorString = error }
        function onInviteCodeTextChanged() { if (codeGroup.text !== invite.inviteCodeText) codeGroup.textInput.text = invite.inviteCodeText }
    }

    ScreenHeader {
        id: header
        title: screen.rev >= 0 ? invite.title : ""
        onCloseClicked: invite.close()
    }
    Item {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: invite.currentStateVesk === "loading" }
        Flickable {
            id: loaded
            objectName: "loaded"
            anchors.fill: parent
            visible: invite.currentStateVesk === "loaded"; enabled: visible
            contentHeight: codeColumn.height + 32
            clip: true
            Column {
                id: codeColumn
                width: Math.min(parent.width - 36, Theme.readableWidth); x: (parent.width - width) / 2; y: 18; spacing: 10
                Row {
                    spacing: 6
                    LabelHelper { text: screen.tr("InviteCode"); size: 14; color: "#EEEEEE"; height: 30 }
                    HelpIcon {
                        objectName: "inviteCodeHelp"
                        width: 28; height: 30
                        Accessible.name: screen.tr("InviteCodeDescriptionTitle")
                        onTriggered: invite.enterPlayerInviteCodeCallback()
                    }
                }
                FormattedTextInputWithError {
                    id: codeGroup
                    width: parent.width
                    prompt: screen.tr("EnterInviteCode")
                    maxChars: 40
                    textInput.objectName: "inviteCodeInput"
                    textInput.Accessible.name: prompt
                    onChanged: invite.inviteCodeText = text
                    textInput.onEnter: invite.inviteButton_triggeredHandler(prompt)
                }
                FormattedButton {
                    objectName: "inviteButton"
                    width: parent.width; height: 46
                    text: screen.tr("Invite")
                    onClicked: if (!invite.inviteButton_triggeredHandler(codeGroup.prompt)) codeGroup.textInput.forceActiveFocus()
                }
                Item { width: 1; height: 10 }
                RoomListRow {
                    objectName: "previouslyInvitedLink"
                    width: parent.width
                    accessibleName: screen.tr("PreviouslyInvitedPlayers")
                    cells: [{ text: screen.tr("PreviouslyInvitedPlayers"), width: 1 }]
                    onTapped: invite.showPreviouslyInvited()
                }
            }
        }
        Item {
            objectName: "loaded_previouslyInvitedPlayers"
            anchors.fill: parent
            visible: invite.currentStateVesk === "loaded_previouslyInvitedPlayers"; enabled: visible
            Rectangle {
                id: pageBar
                width: parent.width; height: 44
                color: "#12151A"
                ChevronLeftIcon {
                    objectName: "backToCodeLink"
                    x: 4; width: 36; height: parent.height
                    Accessible.name: screen.tr("InviteByCode")
                    onTriggered: invite.showInviteByCode()
                }
                LabelHelper { objectName: "viewingLabel"; anchors.centerIn: parent; text: invite.viewing; size: 13; color: "#AEB2BB" }
                ChevronLeftIcon {
                    objectName: "pageLessButton"
                    visible: invite.isPageLessButtonVisible
                    anchors.right: pageMore.left; width: 36; height: parent.height
                    Accessible.name: screen.tr("PreviousPage")
                    onTriggered: invite.pageLess()
                }
                ChevronRightIcon {
                    id: pageMore
                    objectName: "pageMoreButton"
                    visible: invite.isPageMoreButtonVisible
                    anchors.right: parent.right; width: 36; height: parent.height
                    Accessible.name: screen.tr("NextPage")
                    onTriggered: invite.pageMore()
                }
            }
            ListView {
                id: list
                objectName: "list"
                anchors.top: pageBar.bottom; anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                model: invite.invites
                delegate: RoomListRow {
                    required property var modelData
                    required property int index
                    objectName: "inviteeRow" + index
                    width: list.width
                    accessibleName: modelData.nickname
                    cells: [{ text: modelData.dateSentString, width: 0.3 }, { text: modelData.nickname, width: 0.35 },
                            { text: modelData.roomName, width: 0.35 }]
                    onTapped: invite.previouslyInvitedTapped(index)
                }
            }
            NoRecords { anchors.centerIn: list; visible: invite.invites.length === 0 }
        }
    }
}
