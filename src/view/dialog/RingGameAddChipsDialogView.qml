import QtQuick
import Felt
import FeltScreens

// Chips brought to a ring-game seat.
BuyInDialogForm {
    title: Texts.get("AddChips", Texts.revision)
    logic: RingGameAddChipsDialog {}
}
