import QtQuick
import Felt
import FeltScreens

// The room's members with their banned marker; a member's button opens the ban popup.
ScreenBase {
    id: screen
    objectName: "BanBootPlayersViewPlayers"
    logic: BanBootPlayersViewPlayers {}
    readonly property BanBootPlayersViewPlayers bans: logic
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: bans.backPressed()
    Keys.onEscapePressed: bans.backPressed()
    Keys.onMenuPressed: bans.menuPressed()

    ScreenHeader {
        id: header
        title: screen.tr("BanBootPlayers")
        hasRefresh: true
        onRefreshClicked: bans.load()
        onCloseClicked: bans.close()
    }
    Item {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: bans.currentStateVesk === "loading" }
        ListColumn {
            objectName: "state1"
            visible: bans.currentStateVesk === "state1"; enabled: visible
            Row {
                id: headRow
                x: 12; width: parent.width - 24; height: 30
                LabelHelper { width: headRow.width * 0.5; height: parent.height; text: screen.tr("Nickname"); size: 11; color: "#8E929C"; horizontalAlign: "left" }
                LabelHelper { width: headRow.width * 0.25; height: parent.height; text: screen.tr("Banned"); size: 11; color: "#8E929C"; horizontalAlign: "left" }
            }
            ListView {
                id: listCmp
                objectName: "listCmp"
                anchors.top: headRow.bottom; anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                model: bans.rows
                delegate: PrivateRoomBanPlayerModel_LYTA {
                    width: listCmp.width
                    onBanTriggered: screen.bans.banButton_triggeredHandler(index)
                }
            }
            NoRecords { objectName: "noRecords"; anchors.centerIn: listCmp; visible: bans.isNoRecords }
        }
    }
}
