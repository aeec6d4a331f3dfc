import QtQuick
import Felt
import FeltScreens

// The fast-fold pool screen: no chat box; the seat icons follow the pool's state.
TableScreenFrame {
    id: pool
    logic: FastPokerTableView {}
    showSeatButtons: logic.isShowAddChipsButtonOrTableSettingsButton
    onCloseRequested: logic.closeButton()
    onAddChipsRequested: logic.addChipsButton()

    // The canvas of a pool is a fast-fold canvas: its notice sits on the felt.
    WaitingForPlayersLabelView {
        parent: pool.felt
        label: pool.logic.fastTable.waitingForPlayersRect
    }
}
