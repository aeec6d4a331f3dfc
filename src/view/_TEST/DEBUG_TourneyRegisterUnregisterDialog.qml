import QtQuick
import Felt
import FeltDev

// Register and unregister queries for one lobby tournament row, and the chooser.
DialogHeaderX {
    id: dialog
    width: 300; height: 300
    title: "Select Option"
    property var gameModel: ({ gameTypeID: -1, tournamentID: -1, IP_Port: "" })
    // The row as the lobby holds it: game type, tournament and its server.
    function setup(gameTypeID, tournamentID, IP_Port) {
        gameModel = { gameTypeID: gameTypeID, tournamentID: tournamentID, IP_Port: IP_Port }
    }
    Column {
        id: state1
        objectName: "state1"
        width: dialog.width
        topPadding: 16; spacing: 12
        FormattedButton {
            objectName: "registerButton"
            anchors.horizontalCenter: parent.horizontalCenter; width: 240
            text: "c_t_register_query"
            onClicked: DevTools.sendRegisterQuery(dialog.gameModel.IP_Port, dialog.gameModel.tournamentID)
        }
        FormattedButton {
            objectName: "unregisterButton"
            anchors.horizontalCenter: parent.horizontalCenter; width: 240
            text: "c_t_unregister_query"
            onClicked: DevTools.sendUnregisterQuery(dialog.gameModel.IP_Port, dialog.gameModel.tournamentID)
        }
        FormattedButton {
            objectName: "registerUnregisterButton"
            anchors.horizontalCenter: parent.horizontalCenter; width: 240
            text: "SelectRegisterUnregisterDialog"
            onClicked: DevTools.popSelectRegisterUnregister(dialog.gameModel.gameTypeID, dialog.gameModel.tournamentID, dialog.gameModel.IP_Port)
        }
    }
}
