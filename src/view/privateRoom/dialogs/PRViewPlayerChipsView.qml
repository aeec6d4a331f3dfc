import QtQuick
import Felt
import FeltScreens

// The room's chips per member: add chips for the host and sub-hosts, remove chips
// and the sub-host toggle for the host.
RoomMemberListLayout {
    id: screen
    objectName: "PRViewPlayerChips"
    logic: PRViewPlayerChips {}
    readonly property PRViewPlayerChips chips: logic
    heads: [{ key: "Nickname", width: 0.34 }, { key: "Role", width: 0.2 }, { key: "TotalAdded", width: 0.23 }, { key: "Chips", width: 0.23 }]
    rowDelegate: Item_PrivateRoomViewPlayerChips_LYTA {
        width: screen.listView.width
        isHostOptionsVisible: screen.chips.isHostOptionsVisible
        roleID: screen.chips.roleID
        onAddTriggered: screen.chips.addChipsButton_triggeredHandler(index)
        onDeleteTriggered: screen.chips.deleteChipsButton_triggeredHandler(index)
        onRoleTriggered: screen.chips.updateRoleButton_triggeredHandler(index)
    }
}
