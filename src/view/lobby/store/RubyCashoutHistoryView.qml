import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The player's ruby cash-out requests and their states.
ScreenBase {
    id: screen
    objectName: "RubyCashoutHistory"
    logic: RubyCashoutHistory {}
    readonly property RubyCashoutHistory history: logic
    focus: true
    Keys.onBackPressed: history.backPressed()
    Keys.onEscapePressed: history.backPressed()
    Keys.onMenuPressed: history.menuPressed()

    ScreenHeader {
        id: header
        title: screen.tr("RubyCashoutHistory")
        hasScheduledUpdate: false
        hasRefresh: true
        onRefreshClicked: history.load()
        onCloseClicked: history.close()
    }

    ListColumn {
        id: state1
        objectName: "state1"
        anchors.top: header.bottom
        visible: history.currentStateVesk === "state1"
        ListView {
            id: listCmp
            objectName: "listCmp"
            anchors.fill: parent
            clip: true
            model: history.listCollection
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            delegate: RubyCashoutHistoryModel_LYTA {
                required property var model
                objectName: "historyRow"
                width: listCmp.width
                stateText: model.stateText; stateColor: model.stateColor
                amount: model.amount; stateDate: model.stateDate
            }
        }
        NoRecords {
            objectName: "noRecords"
            width: parent.width
            visible: history.isNoRecords
        }
    }

    LoadingUI {
        objectName: "loading"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        visible: history.currentStateVesk === "loading"
    }
}
