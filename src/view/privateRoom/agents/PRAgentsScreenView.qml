import QtQuick
import Felt
import FeltScreens

// The agents of one room: the list, the add button for the host, the no-records notice.
ScreenBase {
    id: screen
    objectName: "PRAgentsScreen"
    logic: PRAgentsScreen {}
    readonly property PRAgentsScreen agents: logic
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: agents.backPressed()
    Keys.onEscapePressed: agents.backPressed()
    Keys.onMenuPressed: agents.menuPressed()

    ScreenHeader {
        id: header
        title: screen.tr("Agents")
        hasRefresh: true
        hasScheduledUpdate: false
        onRefreshClicked: agents.load()
        onCloseClicked: agents.close()
    }
    Item {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: agents.currentStateVesk === "loading" }
        Item {
            objectName: "loaded"
            anchors.fill: parent
            visible: agents.currentStateVesk !== "loading"; enabled: visible
            LabelHelper {
                id: roomLabel
                width: Math.min(parent.width - 32, Theme.readableWidth); x: (parent.width - width) / 2; height: 36
                text: agents.roomName
                size: 14; bold: true; color: Theme.yellow
                horizontalAlign: "left"; elide: Text.ElideRight
            }
            ListView {
                id: listCmp
                objectName: "listCmp"
                anchors.top: roomLabel.bottom
                anchors.bottom: addAgentButton.visible ? addAgentButton.top : parent.bottom
                anchors.bottomMargin: addAgentButton.visible ? 8 : 0
                width: Math.min(parent.width, Theme.listWidth); anchors.horizontalCenter: parent.horizontalCenter
                clip: true
                model: agents.agentsList
                delegate: Item_PRAgent_LYTA {
                    required property var modelData
                    required property int index
                    objectName: "agentRow" + index
                    width: listCmp.width
                    model: modelData
                    isHostOptionsVisible: agents.isHostOptionsVisible
                    onTriggered: agents.listCmp_triggeredHandler(index)
                    onDeleteRequested: agents.deleteButton_triggeredHandler(index)
                }
            }
            NoRecords { objectName: "noRecords"; anchors.centerIn: listCmp; visible: agents.isNoRecords }
            FormattedButton {
                id: addAgentButton
                objectName: "addAgentButton"
                visible: agents.isHostOptionsVisible
                anchors.bottom: parent.bottom; anchors.bottomMargin: 12
                width: Math.min(parent.width - 32, Theme.readableWidth); x: (parent.width - width) / 2; height: 44
                text: screen.tr("AddAgent")
                onClicked: agents.addAgentButton_triggeredHandler()
            }
        }
    }
}
