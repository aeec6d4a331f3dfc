import QtQuick
import Felt
import FeltScreens

// The player's own cash-out requests in one room.
ScreenBase {
    id: screen
    objectName: "PRCashoutHistory"
    logic: PRCashoutHistory {}
    readonly property PRCashoutHistory history: logic
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: history.backPressed()
    Keys.onEscapePressed: history.backPressed()
    Keys.onMenuPressed: history.menuPressed()

    ScreenHeader {
        id: header
        title: history.textRevision >= 0 ? history.title : ""
        hasRefresh: true
        onRefreshClicked: history.load()
        onCloseClicked: history.close()
    }
    Item {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: history.currentStateVesk === "loading" }
        ListColumn {
            objectName: "state1"
            visible: history.currentStateVesk === "state1"; enabled: visible
            ListView {
                id: list
                objectName: "listCmp"
                anchors.fill: parent
                clip: true
                model: history.requests
                delegate: PRCashoutHistory_ItemRenderer {
                    required property var modelData
                    required property int index
                    objectName: "cashoutRow" + index
                    width: list.width
                    request: modelData
                }
            }
            NoRecords { objectName: "noRecords"; anchors.centerIn: parent; visible: history.isNoRecords }
        }
    }
}
