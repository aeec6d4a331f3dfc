import QtQuick
import Felt
import FeltScreens

// Chips added in a fast-fold game, with the sit-in choice.
BuyInDialogForm {
    title: Texts.get("AddChips", Texts.revision)
    showSitIn: true
    logic: FastPokerAddChipsDialog {}
}
