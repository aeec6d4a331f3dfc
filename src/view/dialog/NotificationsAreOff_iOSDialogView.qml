import QtQuick
import Felt
import FeltScreens

// Notifications are off: close, or go to the device's settings.
DialogHeaderX {
    id: dialog
    width: 300
    height: 200
    title: Texts.get("NotificationsAreOff_iOSDialog.title", Texts.revision)
    property alias logic: logic
    property alias messageLabel: messageLabel
    property alias openSettingsButton: openSettingsButton

    NotificationsAreOff_iOSDialog { id: logic; view: dialog }
    // The header's close X reads the status again as it closes.
    function close(dispose) { logic.closeIcon_clickHandler() }

    Column {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 12
        LabelHelper {
            id: messageLabel
            width: parent.width
            wrapMode: Text.WordWrap
            size: 13
            text: Texts.get("NotificationsAreOff_iOSDialog.message", Texts.revision)
        }
        FormattedButton {
            id: openSettingsButton
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.get("NotificationsAreOff_iOSDialog.openSettings", Texts.revision)
            onClicked: logic.openSettingsButton_triggeredHandler()
        }
    }
}
