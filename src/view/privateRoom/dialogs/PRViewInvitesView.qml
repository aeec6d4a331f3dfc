import QtQuick
import Felt
import FeltScreens

// The invitations the player received, one invitation's page, and the player's own code.
ScreenBase {
    id: screen
    objectName: "PRViewInvites"
    logic: PRViewInvites {}
    readonly property PRViewInvites invites: logic
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: invites.backPressed()
    Keys.onEscapePressed: invites.backPressed()
    Keys.onMenuPressed: invites.menuPressed()

    ScreenHeader {
        id: header
        title: screen.tr("Invites")
        onCloseClicked: invites.close()
    }
    Item {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: invites.currentStateVesk === "loading" }
        ListColumn {
            objectName: "loaded"
            visible: invites.currentStateVesk === "loaded"; enabled: visible
            RoomListRow {
                id: codeLink
                objectName: "inviteCodeLink"
                width: parent.width
                accessibleName: screen.tr("MyInviteCode")
                cells: [{ text: screen.tr("MyInviteCode"), width: 1 }]
                onTapped: invites.showInviteCode()
            }
            ListView {
                id: list
                objectName: "list"
                anchors.top: codeLink.bottom; anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                model: invites.invites
                delegate: RoomListRow {
                    required property var modelData
                    required property int index
                    objectName: "inviteRow" + index
                    width: list.width
                    height: 56
                    accessibleName: modelData.roomName
                    cells: [{ text: modelData.dateSentString, width: 0.25 }, { text: modelData.roomName, width: 0.3 },
                            { text: modelData.senderNickname, width: 0.25 }, { text: modelData.typeName, width: 0.2 }]
                    onTapped: invites.rowTapped(index)
                }
            }
            NoRecords { anchors.centerIn: list; visible: invites.invites.length === 0 }
        }
        PageScroller {
            anchors.fill: parent
            visible: invites.currentStateVesk === "inviteDetail"
            page: inviteDetail
            Column {
                id: inviteDetail
                objectName: "inviteDetail"
                width: Math.min(parent.width - 36, Theme.readableWidth); x: (parent.width - width) / 2; y: 10; spacing: 10
                ChevronLeftwBackLabelIcon { objectName: "detailBackLink"; width: 120; height: 36; label.text: screen.tr("Back"); Accessible.name: screen.tr("Back"); onTriggered: invites.backToList() }
                StandardDataField { objectName: "senderField"; width: parent.width; size: 14; title: screen.tr("InvitedBy"); value: invites.selected_senderNickname }
                StandardDataField { objectName: "dateField"; width: parent.width; size: 14; title: screen.tr("DateSent"); value: invites.selected_dateSentString }
                StandardDataField { objectName: "typeField"; width: parent.width; size: 14; title: screen.tr("Type"); value: invites.selected_typeName }
                StandardDataField { objectName: "roomField"; width: parent.width; size: 14; title: screen.tr("Name"); value: invites.selected_roomName; valueBold: true }
                StandardDataField { objectName: "priceField"; width: parent.width; size: 14; title: screen.tr("GoldToJoin"); value: invites.selected_price }
                FormattedButton { objectName: "joinRoomButton"; width: parent.width; height: 46; text: screen.tr("Join"); onClicked: invites.joinRoomButton_triggeredHandler() }
                FormattedButton { objectName: "deleteInviteButton"; width: parent.width; height: 42; primary: false; text: screen.tr("DeleteInvite"); onClicked: invites.deleteInviteButton_triggeredHandler() }
            }
        }
        Column {
            objectName: "inviteCode"
            visible: invites.currentStateVesk === "inviteCode"; enabled: visible
            width: Math.min(parent.width - 36, Theme.readableWidth); x: (parent.width - width) / 2; y: 10; spacing: 12
            ChevronLeftwBackLabelIcon { objectName: "codeBackLink"; width: 120; height: 36; label.text: screen.tr("Back"); Accessible.name: screen.tr("Back"); onTriggered: invites.backToList() }
            LabelHelper { width: parent.width; text: screen.tr("MyInviteCodeDescription"); size: 13; color: "#AEB2BB"; wrapMode: Text.WordWrap }
            LabelHelper { objectName: "inviteCodeString"; width: parent.width; text: invites.inviteCodeString; size: 26; bold: true; color: Theme.yellow }
            FormattedButton { objectName: "copyButton"; width: parent.width; height: 46; text: screen.tr("CopyInviteCode"); onClicked: invites.copyButton_triggeredHandler() }
        }
    }
}
