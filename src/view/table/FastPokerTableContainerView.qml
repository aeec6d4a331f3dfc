import QtQuick
import Felt
import FeltScreens

// The fast-fold table's canvas with its waiting-for-players notice.
PokerTableContainerView {
    id: fastCanvas
    property FastPokerTableContainer fastTable: FastPokerTableContainer {}
    table: fastTable

    WaitingForPlayersLabelView { label: fastCanvas.fastTable.waitingForPlayersRect }
}
