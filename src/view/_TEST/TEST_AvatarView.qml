import QtQuick
import Felt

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
    FormattedButton {
        objectName: "closeButton"
        anchors.bottom: parent.bottom; anchors.bottomMargin: 20; anchors.horizontalCenter: parent.horizontalCenter
        text: "Close TEST_Avatar"
        onClicked: bench.close()
    }
}
