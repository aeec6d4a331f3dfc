import QtQuick
import Felt
import FeltDev

// The account avatar widget on its own.
Rectangle {
    id: view
    objectName: "TEST_Avatar"
    property QtObject logic: TEST_Avatar { id: bench }
    // The address of the picture shown first; set before the bench is placed.
    property string avatar: ""
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    color: "#16181E"
    Image { id: tableImage; anchors.fill: parent; opacity: 0.15 }
    AvatarManagementWidgetView {
        id: avatarManagementWidget
        objectName: "avatarManagementWidget"
        anchors.centerIn: parent
        // Saving and deleting change the real account: only against a loopback web service here.
        enabled: bench.changesAllowed
        Component.onCompleted: logic.setAvatar(view.avatar)
    }
    LabelHelper {
        objectName: "changesNote"
        visible: !bench.changesAllowed
        anchors.top: avatarManagementWidget.bottom; anchors.topMargin: 12
        width: parent.width
        text: "Avatar changes are off: the web service is not on this device."
        size: 12; color: "#9AA0A6"
    }
    // Portions cut by the direct pick, each laid at (100, 100) over the last.
    Repeater {
        model: bench.portions
        Image { required property string modelData; objectName: "portionImage"; x: 100; y: 100; source: modelData }
    }
    FormattedButton {
        objectName: "fileDirectButton"
        anchors.bottom: closeButton.top; anchors.bottomMargin: 10; anchors.horizontalCenter: parent.horizontalCenter
        text: "Pick and cut a picture onto the bench"
        onClicked: bench.fileDirectButton_triggeredHandler()
    }
    FormattedButton {
        id: closeButton
        objectName: "closeButton"
        anchors.bottom: parent.bottom; anchors.bottomMargin: 20; anchors.horizontalCenter: parent.horizontalCenter
        text: "Close TEST_Avatar"
        onClicked: bench.close()
    }
}
