import QtQuick
import Felt
import FeltScreens

// The player's rooms and leagues, with the footer to create, the invitations and the finished list.
ScreenBase {
    id: screen
    objectName: "PRsLeaguesScreen"
    logic: PRsLeaguesScreen {}
    readonly property PRsLeaguesScreen hub: logic
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: hub.backPressed()
    Keys.onEscapePressed: hub.backPressed()
    Keys.onMenuPressed: hub.menuPressed()

    ScreenHeader {
        id: header
        title: screen.tr("PrivateRooms/Leagues")
        hasRefresh: true
        onRefreshClicked: hub.load()
        onCloseClicked: hub.close()
    }
    Rectangle {
        id: summary
        anchors.top: header.bottom
        width: parent.width; height: 34
        color: "#12151A"
        // Anchored rather than placed, so a right-to-left language swaps the two.
        LabelHelper {
            objectName: "inviteCodeLabel"
            anchors.left: parent.left; anchors.leftMargin: 12
            anchors.right: roomsNum.left; anchors.rightMargin: 8
            height: parent.height
            text: Texts.arg("MyInviteCodeX", [hub.inviteCode], screen.rev)
            size: 12; color: "#AEB2BB"; horizontalAlign: "left"
            fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10
        }
        LabelHelper {
            id: roomsNum
            objectName: "roomsNumLabel"
            anchors.right: parent.right; anchors.rightMargin: 12; height: parent.height
            text: Texts.arg("RoomsX", [String(hub.roomsNum)], screen.rev)
            size: 12; color: "#AEB2BB"
        }
    }
    Item {
        anchors.top: summary.bottom; anchors.bottom: footer.top
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: hub.currentStateVesk === "loading" }
        ListColumn {
            objectName: "loaded"
            visible: hub.currentStateVesk === "loaded"; enabled: visible
            ListView {
                id: listCmp
                objectName: "listCmp"
                anchors.fill: parent
                clip: true
                model: hub.rows
                boundsBehavior: Flickable.StopAtBounds
                delegate: RoomListRow {
                    required property var modelData
                    required property int index
                    objectName: "roomRow" + index
                    width: listCmp.width
                    accessibleName: modelData.roomName
                    cells: [{ text: modelData.roomID, width: 0.14 }, { text: modelData.type, width: 0.24 },
                            { text: modelData.roomName, width: 0.38 }, { text: modelData.hostOrPlayer, width: 0.24 }]
                    onTapped: hub.rowTapped(index)
                }
            }
            NoRecords { anchors.centerIn: parent; visible: hub.rows.length === 0 }
        }
    }
    // The footer: create, the received invitations with their unread badge, the finished list.
    Rectangle {
        id: footer
        objectName: "prsViewFooter"
        anchors.bottom: parent.bottom
        width: parent.width; height: 62
        color: "#20232A"
        HRule { width: parent.width }
        Row {
            anchors.fill: parent
            Repeater {
                model: [{ name: "createRoomIcon", key: "Create", icon: "add" },
                        { name: "invitesIcon", key: "Invites", icon: "invites" },
                        { name: "finishedRoomsIcon", key: "Finished", icon: "finished" }]
                Item {
                    required property var modelData
                    objectName: modelData.name
                    width: footer.width / 3; height: footer.height
                    Accessible.role: Accessible.Button
                    Accessible.name: screen.tr(modelData.key)
                    Accessible.onPressAction: act()
                    function act() {
                        if (modelData.icon === "add") hub.openCreate()
                        else if (modelData.icon === "invites") hub.openInvites()
                        else hub.openFinished()
                    }
                    Column {
                        anchors.centerIn: parent
                        spacing: 2
                        Item {
                            width: 30; height: 28
                            anchors.horizontalCenter: parent.horizontalCenter
                            AddIcon { anchors.fill: parent; visible: modelData.icon === "add"; color: Theme.yellow }
                            InvitesIcon { anchors.fill: parent; visible: modelData.icon === "invites"; color: Theme.yellow }
                            FinishedIcon { anchors.fill: parent; visible: modelData.icon === "finished"; color: Theme.yellow }
                            CircleLabel {
                                objectName: "invitesBadge"
                                visible: modelData.icon === "invites" && hub.invitesUnread > 0
                                x: 20; y: -4; width: 18; height: 18
                                color: "#D50000"; labelColor: "white"; size: 10; bold: true
                                text: String(hub.invitesUnread)
                            }
                        }
                        LabelHelper { text: screen.tr(modelData.key); size: 12; color: "#EEEEEE"; anchors.horizontalCenter: parent.horizontalCenter }
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        onClicked: parent.act()
                    }
                }
            }
        }
    }
}
