import QtQuick
import Felt
import FeltScreens

// The buy-in of a fast-fold game.
BuyInDialogForm {
    title: Texts.get("BuyIn", Texts.revision)
    logic: FastPokerJoinGameDialog {}
}
