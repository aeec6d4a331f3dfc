import QtQuick
import QtQuick.Controls.Basic
import Felt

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

    Rectangle {
        id: header
        width: parent.width; height: 52
        color: "#0A1F17"
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.yellow }
        MenuControlView { id: menu; x: 4; height: parent.height }
        LabelHelper {
            objectName: "titleLabel"
            anchors.left: menu.right; anchors.right: refresh.left
            anchors.verticalCenter: parent.verticalCenter
            text: screen.tr("RubyCashoutHistory"); size: 18; bold: true; color: "white"; elide: Text.ElideRight
        }
        RefreshIcon { id: refresh; objectName: "refreshIcon"; anchors.right: closeX.left; width: 44; height: parent.height
            Accessible.name: screen.tr("Refresh"); onTriggered: history.load() }
        CloseXIcon { id: closeX; objectName: "closeIcon"; anchors.right: parent.right; width: 48; height: parent.height
            Accessible.name: screen.tr("Close"); onTriggered: history.close() }
    }

    Item {
        id: state1
        objectName: "state1"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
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
