import QtQuick
import Felt
import FeltScreens

// The player's ended rooms and leagues.
ScreenBase {
    id: screen
    objectName: "PRsLeaguesFinishedScreen"
    logic: PRsLeaguesFinishedScreen {}
    readonly property PRsLeaguesFinishedScreen finished: logic
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: finished.backPressed()
    Keys.onEscapePressed: finished.backPressed()
    Keys.onMenuPressed: finished.menuPressed()

    ScreenHeader {
        id: header
        title: screen.tr("FinishedRooms/Leagues")
        hasRefresh: true
        onRefreshClicked: finished.load()
        onCloseClicked: finished.close()
    }
    Item {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: finished.currentStateVesk === "loading" }
        ListColumn {
            objectName: "loaded"
            visible: finished.currentStateVesk === "loaded"; enabled: visible
            ListView {
                id: listCmp
                objectName: "listCmp"
                anchors.fill: parent
                clip: true
                model: finished.rows
                delegate: RoomListRow {
                    required property var modelData
                    required property int index
                    objectName: "finishedRow" + index
                    width: listCmp.width
                    accessibleName: modelData.roomName
                    // The date and time ended take two lines of their own width.
                    cells: [{ text: modelData.roomID, width: 0.1 }, { text: modelData.type, width: 0.18 },
                            { text: modelData.roomName, width: 0.26 }, { text: modelData.hostOrPlayer, width: 0.17 },
                            { text: modelData.dateEnded, width: 0.29 }]
                    onTapped: finished.rowTapped(index)
                }
            }
            NoRecords { anchors.centerIn: parent; visible: finished.isNoRecords }
        }
    }
}
