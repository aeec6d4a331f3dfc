import QtQuick
import Felt
import FeltScreens

// The members of a room for its host and sub-hosts, with the host's row actions.
RoomMemberListLayout {
    id: screen
    objectName: "PRViewPlayersAsHost"
    logic: PRViewPlayersAsHost {}
    readonly property PRViewPlayersAsHost host: logic
    heads: [{ key: "Nickname", width: 0.34 }, { key: "Role", width: 0.2 }, { key: "TotalAdded", width: 0.23 }, { key: "Chips", width: 0.23 }]
    rowDelegate: Item_PrivateRoomViewPlayerAsHostWithAgentModel_LYTA {
        width: screen.listView.width
        isHostOptionsVisible: screen.host.isHostOptionsVisible
        onRoleTriggered: screen.host.updateRoleButton_triggeredHandler(index)
        onResetTriggered: screen.host.resetAgentButton_triggeredHandler(index)
        onAssignTriggered: screen.host.assignAgentButton_triggeredHandler(index)
        onAgentTriggered: screen.host.agentButton_triggeredHandler(index)
    }
}
