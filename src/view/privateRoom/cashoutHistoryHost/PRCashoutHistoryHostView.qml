import QtQuick
import Felt
import FeltScreens

// All cash-out requests of one room, and one request's page with approve and deny.
ScreenBase {
    id: screen
    objectName: "PRCashoutHistoryHost"
    logic: PRCashoutHistoryHost {}
    readonly property PRCashoutHistoryHost history: logic
    readonly property var selected: history.selectedModel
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
                delegate: PRCashoutHistoryHost_ItemRenderer {
                    required property var modelData
                    required property int index
                    objectName: "cashoutRow" + index
                    width: list.width
                    request: modelData
                    onTapped: history.rowTapped(index)
                }
            }
            NoRecords { objectName: "noRecords"; anchors.centerIn: parent; visible: history.isNoRecords }
        }
        Flickable {
            objectName: "state2"
            visible: history.currentStateVesk === "state2"; enabled: visible
            anchors.fill: parent
            contentHeight: page.height + 20
            clip: true
            Column {
                id: page
                width: Math.min(parent.width - 36, Theme.readableWidth); x: (parent.width - width) / 2; y: 10; spacing: 10
                ChevronLeftwBackLabelIcon { objectName: "detailBackLink"; width: 120; height: 36; label.text: screen.tr("Back"); Accessible.name: screen.tr("Back"); onTriggered: history.backToList() }
                StandardDataField { objectName: "nicknameField"; width: parent.width; size: 14; title: screen.tr("Nickname"); value: screen.selected.nickname; valueBold: true }
                StandardDataField { objectName: "playerIDField"; width: parent.width; size: 14; title: screen.tr("PlayerID"); value: screen.selected.playerID }
                StandardDataField { objectName: "requestIDField"; width: parent.width; size: 14; title: screen.tr("RequestID"); value: screen.selected.id }
                StandardMoneyDataField { objectName: "amountField"; width: parent.width; size: 14; title: screen.tr("Amount"); money: screen.selected.amountValue || 0 }
                StandardDataField { objectName: "requestDateField"; width: parent.width; size: 14; title: screen.tr("RequestDate"); value: screen.selected.requestDate }
                StandardDataField { objectName: "stateField"; width: parent.width; size: 14; title: screen.tr("State"); value: screen.selected.stateText }
                StandardDataField { objectName: "stateDateField"; width: parent.width; size: 14; title: screen.tr("StateDate"); value: screen.selected.stateDate }
                FormattedButton { objectName: "approveButton"; width: parent.width; height: 44; enabled: screen.selected.actionsAllowed === true; text: screen.tr("Approve"); onClicked: history.approveButton_triggeredHandler() }
                FormattedButton { objectName: "denyButton"; width: parent.width; height: 42; primary: false; enabled: screen.selected.actionsAllowed === true; text: screen.tr("Deny"); onClicked: history.denyButton_triggeredHandler() }
            }
        }
    }
}
