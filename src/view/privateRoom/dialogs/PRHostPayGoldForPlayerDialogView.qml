import QtQuick
import Felt
import FeltScreens

// The host puts gold on a member's host-paid account.
RoomChipsDialogLayout {
    objectName: "PRHostPayGoldForPlayerDialog"
    logic: PRHostPayGoldForPlayerDialog {}
    title: Texts.get("AddGold", Texts.revision)
    bodyKey: "AddGoldToXAccount"
}
