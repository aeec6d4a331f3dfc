import QtQuick
import Felt
import FeltScreens

// One agent's statistics: his rake total, then his players with their rake and lottery net.
ScreenBase {
    id: screen
    objectName: "PRAgentsStatsScreen"
    logic: PRAgentsStatsScreen {}
    readonly property PRAgentsStatsScreen stats: logic
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: stats.backPressed()
    Keys.onEscapePressed: stats.backPressed()
    Keys.onMenuPressed: stats.menuPressed()

    ScreenHeader {
        id: header
        title: stats.title
        hasRefresh: true
        hasScheduledUpdate: false
        onRefreshClicked: stats.load()
        onCloseClicked: stats.close()
    }
    Item {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: stats.currentStateVesk === "loading" }
        ListColumn {
            objectName: "loaded"
            visible: stats.currentStateVesk === "loaded"; enabled: visible
            StandardMoneyDataField {
                id: rakeTotalField
                objectName: "rakeTotalField"
                x: 16; y: 8; width: parent.width - 32
                size: 14
                title: screen.tr("RakeTotal")
                money: stats.rakeTotal
            }
            Row {
                id: captions
                anchors.top: rakeTotalField.bottom; anchors.topMargin: 8
                x: 16; width: parent.width - 32; height: 28; spacing: 6
                LabelHelper { width: parent.width * 0.44; height: parent.height; text: screen.tr("Player"); size: 12; color: "#9EA3AD"; horizontalAlign: "left" }
                LabelHelper { width: parent.width * 0.28 - 6; height: parent.height; text: screen.tr("Rake"); size: 12; color: "#9EA3AD"; horizontalAlign: "right" }
                LabelHelper { width: parent.width * 0.28 - 6; height: parent.height; text: screen.tr("SlotLottoNet"); size: 12; color: "#9EA3AD"; horizontalAlign: "right" }
            }
            ListView {
                id: listCmp
                objectName: "listCmp"
                anchors.top: captions.bottom; anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                model: stats.listCollection
                delegate: Item_PrivateRoom_Agent_PlayerStats_Model_LYTA {
                    required property var modelData
                    required property int index
                    objectName: "statsRow" + index
                    width: listCmp.width
                    model: modelData
                }
            }
            NoRecords { objectName: "noRecords"; anchors.centerIn: listCmp; visible: stats.isNoRecords }
        }
    }
}
