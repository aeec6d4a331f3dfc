import QtQuick
import Felt
import FeltScreens

// The choice between creating a private room and a league.
DialogHeaderX {
    id: dialog
    objectName: "CreatePRLeagueChooseDialog"
    width: 300
    height: 210
    title: Texts.get("CreatePrivateRoomOrLeague", Texts.revision)
    closeIcon.Accessible.name: Texts.get("Close", Texts.revision)
    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        FormattedButton {
            objectName: "createPRButton"
            width: parent.width; height: 46
            text: Texts.get("CreatePrivateRoom", Texts.revision)
            onClicked: { PrivateRoomHub.createPR(); dialog.close() }
        }
        FormattedButton {
            objectName: "createLeagueButton"
            width: parent.width; height: 46
            text: Texts.get("CreateLeague", Texts.revision)
            onClicked: { PrivateRoomHub.createLeague(); dialog.close() }
        }
    }
}
