import QtQuick
import Felt

// The fast-fold pool screen.
TableScreenFrame {
    logic: FastPokerTableView {}
    onCloseRequested: logic.closeButton()
    onAddChipsRequested: logic.addChipsButton()
}
