import QtQuick
import Felt
import FeltScreens

// The ended rooms of one room type.
ScreenBase {
    id: screen
    objectName: "PRsFinished"
    logic: PRsFinished {}
    readonly property PRsFinished finished: logic
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: finished.backPressed()
    Keys.onEscapePressed: finished.backPressed()
    Keys.onMenuPressed: finished.menuPressed()

    ScreenHeader {
        id: header
        title: Texts.arg("ViewFinishedRoomsOrLeagues", [finished.roomOrLeague], screen.rev)
        hasRefresh: true
        onRefreshClicked: finished.load()
        onCloseClicked: finished.close()
    }
    Item {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: finished.currentStateVesk === "loading" }
        ListColumn {
            objectName: "state1"
            visible: finished.currentStateVesk === "state1"; enabled: visible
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
                    cells: [{ text: modelData.roomName, width: 0.34 }, { text: modelData.roomID, width: 0.14 },
                            { text: modelData.hostOrPlayer, width: 0.22 }, { text: modelData.dateEnded, width: 0.3 }]
                    onTapped: finished.rowTapped(index)
                }
            }
            NoRecords { anchors.centerIn: parent; visible: finished.isNoRecords }
        }
    }
}
