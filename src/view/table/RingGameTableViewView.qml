import QtQuick
import Felt

// The cash-game table screen.
TableScreenFrame {
    id: ring
    logic: RingGameTableView {}
    onCloseRequested: logic.closeButton()
    onAddChipsRequested: logic.addChipsButton()
}
