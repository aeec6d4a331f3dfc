import QtQuick
import Felt
import FeltScreens

// The look of a ConnectingOverlay: a dark cover with a caption and the busy
// bar. It is disabled so every touch reaches the table beneath it.
Rectangle {
    id: overlayView
    property ConnectingOverlay overlay: null
    property alias caption: caption
    property alias loadingAnimation: loadingAnimation
    enabled: false
    visible: overlay ? overlay.visible : false
    opacity: overlay ? overlay.alpha : 1
    color: "#E60B1410"
    Column {
        anchors.centerIn: parent
        spacing: 14
        LabelHelper {
            id: caption
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.get("ConnectingToTable", Texts.revision)
            size: 16
        }
        RectLoadingAnimationView {
            id: loadingAnimation
            width: 180; height: 4
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
