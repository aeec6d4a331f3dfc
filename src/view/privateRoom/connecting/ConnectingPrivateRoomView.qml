import QtQuick
import Felt
import FeltScreens

// The waiting screen while a room is entered.
ScreenBase {
    id: screen
    objectName: "ConnectingPrivateRoom"
    logic: ConnectingPrivateRoom {}
    readonly property ConnectingPrivateRoom waiting: logic
    color: "#1A1C22"

    ScreenHeader {
        id: header
        title: screen.rev >= 0 ? waiting.title : ""
        hasScheduledUpdate: false
        onCloseClicked: waiting.close()
    }
    Column {
        anchors.centerIn: parent
        spacing: 14
        RectLoadingAnimationView { objectName: "loadingAnimation"; width: 220; height: 6; anchors.horizontalCenter: parent.horizontalCenter }
        LabelHelper {
            objectName: "connectingLabel"
            width: screen.width - 40
            text: Texts.arg("EnteringX", [waiting.roomName], screen.rev)
            size: 14; color: "#EEEEEE"
            wrapMode: Text.WordWrap
        }
    }
}
