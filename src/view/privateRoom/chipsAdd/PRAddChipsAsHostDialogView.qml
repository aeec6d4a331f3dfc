import QtQuick
import Felt
import FeltScreens

// The host adds room chips to a member in one step.
RoomChipsDialogLayout {
    objectName: "PRAddChipsAsHostDialog"
    logic: PRAddChipsAsHostDialog {}
    title: Texts.get("AddChips", Texts.revision)
    bodyKey: "AddChipsToXInY"
}
