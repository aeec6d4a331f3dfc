import QtQuick
import Felt
import FeltScreens

// The host removes room chips from a member.
RoomChipsDialogLayout {
    objectName: "PRDeleteChipsDialog"
    logic: PRDeleteChipsDialog {}
    title: Texts.get("DeleteChips", Texts.revision)
    bodyKey: "DeleteChipsFromXInY"
}
