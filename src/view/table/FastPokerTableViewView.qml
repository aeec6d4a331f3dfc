import QtQuick
import Felt

// The fast-fold pool screen: no chat box; the seat icons follow the pool's state.
TableScreenFrame {
    logic: FastPokerTableView {}
    showSeatButtons: logic.isShowAddChipsButtonOrTableSettingsButton
    onCloseRequested: logic.closeButton()
    onAddChipsRequested: logic.addChipsButton()
}
