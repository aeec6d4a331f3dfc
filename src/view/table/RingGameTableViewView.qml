import QtQuick
import Felt
import FeltScreens

// The cash-game table screen.
TableScreenFrame {
    id: ring
    logic: RingGameTableView {}
    onCloseRequested: logic.closeButton()
    onAddChipsRequested: logic.addChipsButton()
}
