import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The player's account page.
ScreenBase {
    id: screen
    objectName: "AccountScreen"
    logic: AccountScreen {}
    readonly property AccountScreen account: logic
    // Each account reply hands its avatar to the widget.
    Connections {
        target: screen.account
        function onAccountChanged() { avatarManagementWidget.logic.setAvatar(screen.account.avatar) }
    }
    focus: true
    Keys.onBackPressed: account.backPressed()
    Keys.onEscapePressed: account.backPressed()
    Keys.onMenuPressed: account.menuPressed()

    ScreenHeader {
        id: header
        title: screen.tr("Account")
        hasScheduledUpdate: false
        hasRefresh: true
        onRefreshClicked: account.load()
        onCloseClicked: account.close()
    }

    Flickable {
        id: state1
        objectName: "state1"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        visible: account.currentStateVesk === "state1"
        contentHeight: column.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            width: Math.min(parent.width - 48, Theme.readableWidth); x: (parent.width - width) / 2; y: 16
            spacing: 10
            AvatarManagementWidgetView {
                id: avatarManagementWidget
                objectName: "avatarManagementWidget"
                anchors.horizontalCenter: parent.horizontalCenter
            }
            StandardDataField {
                objectName: "nicknameLabel"
                width: parent.width
                title: screen.tr("Nickname"); value: account.nickname
            }
            StandardDataField {
                objectName: "usernameLabel"
                width: parent.width
                title: screen.tr("Username"); value: account.username
            }
            Item { width: 1; height: 6 }
            Repeater {
                model: [
                    { name: "updateLanguageButton", key: "UpdateLanguage", act: "updateLanguage" },
                    { name: "updatePasswordButton", key: "UpdatePassword", act: "updatePassword" },
                    { name: "satelliteTicketsButton", key: "SatelliteTickets", act: "satelliteTickets" },
                    { name: "settingsButton", key: "Settings", act: "settings" },
                    { name: "tableSettingsButton", key: "TableSettings", act: "tableSettings" },
                    { name: "notificationsButton", key: "Notifications", act: "notifications" }
                ]
                FormattedButton {
                    required property var modelData
                    objectName: modelData.name
                    visible: modelData.name !== "notificationsButton" || account.isNotificationsOff
                    width: column.width; height: visible ? 42 : 0
                    text: screen.tr(modelData.key)
                    onClicked: account[modelData.act]()
                }
            }
        }
    }

    LoadingUI {
        objectName: "loading"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        visible: account.currentStateVesk === "loading"
    }
}
