import QtQuick
import Felt
import FeltScreens

// The members of a room as every member sees them.
RoomMemberListLayout {
    id: screen
    objectName: "PRViewPlayers"
    logic: PRViewPlayers {}
    heads: [{ key: "Nickname", width: 0.5 }, { key: "MemberID", width: 0.25 }, { key: "Role", width: 0.25 }]
    rowDelegate: Item_PRViewPlayers_LYTA { width: screen.listView.width }
}
