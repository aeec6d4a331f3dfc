import QtQuick
import Felt
import FeltScreens

// Waiting for the server to seat the player.
Rectangle {
    id: dialog
    objectName: "PlayNowRequestDialog"
    property PlayNowRequestDialog logic: PlayNowRequestDialog {}
    width: 300; height: 200
    radius: 12
    color: Theme.dialogBackground
    border.color: "#3A3D46"
    Rectangle {
        id: headerLayoutGroup
        width: parent.width; height: 44; radius: 12; color: Theme.dialogHeader
        // Anchored, so a right-to-left language swaps the title and the close X.
        LabelHelper { anchors.left: parent.left; anchors.leftMargin: 14; anchors.verticalCenter: parent.verticalCenter; text: Texts.get("PlayNow", Texts.revision); size: 16; bold: true; color: "white" }
        CloseXIcon { objectName: "closeIcon"; anchors.right: parent.right; width: 44; height: 44; Accessible.name: Texts.get("Access_Close", Texts.revision); onTriggered: dialog.logic.close() }
    }
    LabelHelper { anchors.top: headerLayoutGroup.bottom; anchors.topMargin: 16; width: parent.width; text: Texts.get("FindingYouASeat", Texts.revision); size: 14; color: "#EEEEEE" }
    CircleLoadingAnimation { id: loadingAnimation; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 18; width: 60; height: 60 }
}
