import QtQuick
import QtQuick.Controls.Basic
import Felt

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

    Rectangle {
        id: header
        width: parent.width; height: 52
        color: "#0A1F17"
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.yellow }
        MenuControlView { id: menu; x: 4; height: parent.height }
        LabelHelper {
            objectName: "titleLabel"
            anchors.left: menu.right; anchors.right: refresh.left
            anchors.verticalCenter: parent.verticalCenter
            text: screen.tr("Account"); size: 18; bold: true; color: "white"; elide: Text.ElideRight
        }
        RefreshIcon { id: refresh; objectName: "refreshIcon"; anchors.right: closeX.left; width: 44; height: parent.height
            Accessible.name: screen.tr("Refresh"); onTriggered: account.load() }
        CloseXIcon { id: closeX; objectName: "closeIcon"; anchors.right: parent.right; width: 48; height: parent.height
            Accessible.name: screen.tr("Close"); onTriggered: account.close() }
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
            x: 24; y: 16
            width: parent.width - 48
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
