import QtQuick
import Felt

// The tournament and sit-and-go table screen.
TableScreenFrame {
    logic: SitnGoTourneyTableView {}
    onCloseRequested: logic.closeButton()
    addChipsButton.visible: false
    tableSettingsButton.visible: false
}
