import QtQuick
import Felt
import FeltScreens

// Puts one member under an agent: the room's agents with their assign buttons.
ScreenBase {
    id: screen
    objectName: "PRAgentsPlayerAssignmentScreen"
    logic: PRAgentsPlayerAssignmentScreen {}
    readonly property PRAgentsPlayerAssignmentScreen assignment: logic
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: assignment.backPressed()
    Keys.onEscapePressed: assignment.backPressed()
    Keys.onMenuPressed: assignment.menuPressed()

    ScreenHeader {
        id: header
        title: screen.tr("AssignAgent")
        hasRefresh: true
        hasScheduledUpdate: false
        onRefreshClicked: assignment.load()
        onCloseClicked: assignment.close()
    }
    Item {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: assignment.currentStateVesk === "loading" }
        ListColumn {
            objectName: "loaded"
            visible: assignment.currentStateVesk !== "loading"; enabled: visible
            LabelHelper {
                id: hint
                x: 16; width: parent.width - 32; height: 40
                text: screen.tr("AssignAgentHint")
                size: 13; color: "#AEB2BB"; horizontalAlign: "left"; wrapMode: Text.WordWrap
            }
            ListView {
                id: listCmp
                objectName: "listCmp"
                anchors.top: hint.bottom; anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                model: assignment.agentsList
                delegate: Item_AgentsPlayerAssignment_LYTA {
                    required property var modelData
                    required property int index
                    objectName: "assignRow" + index
                    width: listCmp.width
                    model: modelData
                    onAssignAgent: assignment.assignAgent(index)
                }
            }
            NoRecords { objectName: "noRecords"; anchors.centerIn: listCmp; visible: assignment.isNoRecords }
        }
    }
}
