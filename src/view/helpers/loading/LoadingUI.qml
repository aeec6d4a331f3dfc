import QtQuick
import Felt

// The loading view: a caption above the indeterminate bar.
Item {
    id: loading
    property alias caption: caption
    property alias loadingAnimation: bar
    implicitWidth: 240
    implicitHeight: 80
    LabelHelper {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: bar.top
        anchors.bottomMargin: 12
        text: Texts.get("Loading", Texts.revision)
        size: 14
    }
    RectLoadingAnimationView {
        id: bar
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 12
        width: Math.min(parent.width * 0.7, 220)
        height: 5
        radius: 2
    }
}
