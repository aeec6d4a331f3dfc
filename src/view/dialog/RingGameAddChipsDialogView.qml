import QtQuick
import Felt

// Chips brought to a ring-game seat.
BuyInDialogForm {
    title: Texts.get("AddChips", Texts.revision)
    logic: RingGameAddChipsDialog {}
}
