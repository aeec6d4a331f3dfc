import QtQuick
import Felt
import FeltScreens

ScreenBase {
    id: screen
    logic: HomeScreen {}
    color: "#20222A"
    ScreenHeader { id: header; title: screen.tr("Home"); hasClose: false }
    focus: true
    Keys.onMenuPressed: screen.logic.onMenuButton()
    Keys.onBackPressed: screen.logic.onBackButton()
    Keys.onEscapePressed: screen.logic.onBackButton()
    // A phone on its side is shorter than the buttons: the room below the header scrolls.
    Flickable {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: Math.max(height, (loggedOutGroup.visible ? loggedOutGroup.y + loggedOutGroup.height
                                                                : loggedInGroup.y + loggedInGroup.height) + 64)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        SplashLogo {
            id: picture
            width: 150; height: 150
            y: 20
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Column {
            id: buttons
            anchors.top: picture.bottom; anchors.topMargin: 18
            // A column of a phone's width, in the middle of a wide stage.
            width: Math.min(parent.width - 64, 440); anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            FormattedButton { objectName: "playNowButton"; width: parent.width; height: 46; size: 16; text: screen.tr("PlayNow"); onClicked: screen.logic.playNow() }
            FormattedButton { objectName: "publicLobbyButton"; width: parent.width; height: 42; primary: false; text: screen.tr("PublicLobby"); onClicked: screen.logic.openPublicLobby() }
            FormattedButton { objectName: "privateRoomsButton"; width: parent.width; height: 42; primary: false; text: screen.tr("PrivateRooms"); onClicked: PrivateRoomHub.openRoomsAndLeagues() }
            FormattedButton { objectName: "findHomeGame"; width: parent.width; height: 42; primary: false; text: screen.tr("FindHomeGame"); onClicked: screen.logic.findHomeGame() }
            FormattedButton { objectName: "playChipsGoldButton"; width: parent.width; height: 42; primary: false; text: screen.tr("PlayChipsGold"); onClicked: screen.logic.playChipsGold() }
        }
        Column {
            id: loggedOutGroup
            objectName: "loggedOutGroup"
            visible: !screen.logic.isLoggedIn
            anchors.top: buttons.bottom; anchors.topMargin: 18
            width: parent.width
            spacing: 6
            LabelHelper {
                id: loginLabel
                objectName: "loginGroup"
                width: parent.width; height: 30
                text: screen.tr("Login"); size: 17; bold: true; color: Theme.yellow
                touchable: true
                onTriggered: screen.logic.login()
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                LabelHelper { objectName: "noAccountYetLabel"; height: 26; text: screen.tr("NoAccountYet?"); size: 13; color: "#AAAAAA" }
                LabelHelper { objectName: "createAccountGroup"; height: 26; text: screen.tr("CreateAccount"); size: 13; bold: true; color: "#EEEEEE"; touchable: true
                    onTriggered: screen.logic.createAccount() }
            }
        }
        LabelHelper {
            id: loggedInGroup
            objectName: "loggedInGroup"
            visible: screen.logic.isLoggedIn
            anchors.top: buttons.bottom; anchors.topMargin: 24
            width: parent.width; height: 30
            text: Texts.arg("LoggedInAsX", [screen.logic.nickname], screen.rev)
            size: 15; color: Theme.yellow
            touchable: true
            onTriggered: screen.logic.openAccount()
        }
        LabelHelper {
            objectName: "userManualGroup"
            anchors.bottom: parent.bottom; anchors.bottomMargin: 16
            width: parent.width; height: 24
            text: screen.tr("UserManual"); size: 12; color: "#888888"
            touchable: true
            onTriggered: screen.logic.openUserManual()
        }
        // Developer builds only.
        Loader {
            objectName: "devEntry"
            active: BuildInfo.devTools
            source: active ? BuildInfo.devEntryUrl : ""
            anchors.left: parent.left; anchors.leftMargin: 8
            anchors.bottom: parent.bottom; anchors.bottomMargin: 8
            height: 30
        }
    }
}
