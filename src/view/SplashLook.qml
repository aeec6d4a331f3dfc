import QtQuick
import Felt

// The start-up splash repeated by the location gate and the connecting screen:
// the same mark in the same place, a loading bar and a status line below.
Item {
    id: look
    property string status: ""
    // The bar runs while something is on its way; a screen that waits on the
    // person stops it, and the client then draws nothing while it waits.
    property bool busy: true
    anchors.fill: parent
    Rectangle { anchors.fill: parent; color: "#262828" }
    SplashLogo {
        id: splashImageLoader
        height: look.height / 2
        width: height
        x: (look.width - width) / 2
        y: (look.height - height) / 2 - 40
    }
    Column {
        id: loadingGroup
        y: splashImageLoader.y + splashImageLoader.height + 30
        anchors.horizontalCenter: parent.horizontalCenter
        width: look.width * 0.7
        spacing: 14
        RectLoadingAnimationView { objectName: "loadingBar"; visible: look.busy; width: parent.width; height: 5; radius: 2 }
        LabelHelper {
            objectName: "statusLabel"
            width: parent.width
            text: look.status
            size: 14
            color: "#EEEEEE"
            wrapMode: Text.WordWrap
        }
    }
}
