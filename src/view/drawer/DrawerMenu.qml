import QtQuick
import Felt

// The drawer's menu: the dimmed screen behind it, the login or welcome header,
// the areas and the open tables. Its own file, made the first time the drawer
// shows: its types don't load with the start.
Item {
    // The drawer it slides with, and the drawer's logic.
    property Item drawer: null
    property QtObject logic: null
    Rectangle {
        id: backgroundQuad
        anchors.fill: parent
        color: "black"
        opacity: drawer.dim
        MouseArea { anchors.fill: parent; onReleased: drawer.hide() }
    }
    Rectangle {
        id: menuGroup
        width: Math.min(280, drawer.width * 0.8)
        height: parent.height
        x: LayoutMirroring.enabled ? drawer.width - width * drawer.slide : -width * (1 - drawer.slide)
        color: "#1A1C22"
        // A tap that ends a scroll of the menu triggers nothing.
        readonly property bool scrolling: menuFlick.moving || menuFlick.dragging
        MouseArea { anchors.fill: parent } // keeps touches off the dimming layer
        Flickable {
          id: menuFlick
          objectName: "menuFlick"
          anchors.fill: parent
          contentWidth: width
          contentHeight: menuColumn.height
          boundsBehavior: Flickable.StopAtBounds
          clip: true
          Column {
            id: menuColumn
            width: parent.width
            Rectangle {
                width: parent.width; height: 96
                color: "#282A32"
                Column {
                    objectName: "loggedOut"
                    visible: logic.header === "loggedOut"
                    anchors.centerIn: parent
                    spacing: 4
                    LabelHelper { objectName: "loginLabel"; text: drawer.tr("Login"); size: 17; bold: true; color: Theme.yellow; touchable: true
                        anchors.horizontalCenter: parent.horizontalCenter
                        onTriggered: { if (menuGroup.scrolling) return; drawer.hide(); logic.login() } }
                    LabelHelper { text: drawer.tr("NoAccountYet?"); size: 12; color: "#AAAAAA"; anchors.horizontalCenter: parent.horizontalCenter }
                    LabelHelper { objectName: "createAccountLabel"; text: drawer.tr("CreateAccount"); size: 13; bold: true; touchable: true
                        anchors.horizontalCenter: parent.horizontalCenter
                        onTriggered: { if (menuGroup.scrolling) return; drawer.hide(); logic.createAccount() } }
                }
                Row {
                    objectName: "loggedIn"
                    visible: logic.header !== "loggedOut"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left; anchors.leftMargin: 14; spacing: 10
                    AvatarDisplay { width: 52; height: 52; source: logic.avatar }
                    LabelHelper { anchors.verticalCenter: parent.verticalCenter; size: 15; bold: true; color: "#EEEEEE"
                        text: Texts.arg("WelcomeNickname", [logic.nickname], Texts.revision) }
                }
                MouseArea { anchors.fill: parent; enabled: logic.header !== "loggedOut"; onReleased: if (!menuGroup.scrolling) logic.toggleExpanded() }
            }
            Repeater {
                model: [
                    { key: "Account", act: "account", show: "loggedInExpanded" },
                    { key: "Logout", act: "logout", show: "loggedInExpanded" },
                    { key: "Home", act: "home", show: "" },
                    { key: "PublicLobby", act: "publicLobby", show: "" },
                    { key: "PrivateRooms", act: "privateRooms", show: "" },
                    { key: "Leagues", act: "leagues", show: "" },
                    { key: "Settings", act: "settings", show: "" },
                    { key: "FindHomeGame", act: "findHomeGame", show: "" },
                    { key: "UserManual", act: "userManual", show: "" }
                ]
                Rectangle {
                    required property var modelData
                    visible: modelData.show === "" || modelData.show === logic.header
                    width: menuGroup.width; height: visible ? 46 : 0
                    color: entryArea.pressed ? "#2A2D36" : "transparent"
                    objectName: modelData.key + "Group"
                    Accessible.role: Accessible.Button
                    Accessible.name: label.text
                    Accessible.onPressAction: { if (menuGroup.scrolling) return; drawer.hide(); if (modelData.act !== "") logic[modelData.act]() }
                    LabelHelper { id: label; anchors.left: parent.left; anchors.right: parent.right; anchors.leftMargin: 20; anchors.rightMargin: 20; height: parent.height; text: drawer.tr(modelData.key); size: 15; horizontalAlign: "left" }
                    Rectangle { anchors.bottom: parent.bottom; x: 14; width: parent.width - 28; height: 1; color: "#2A2D36" }
                    MouseArea {
                        id: entryArea
                        anchors.fill: parent
                        onReleased: {
                            if (menuGroup.scrolling)
                                return
                            drawer.hide()
                            if (modelData.act !== "") logic[modelData.act]()
                        }
                    }
                }
            }
            Column {
                id: tablesList
                objectName: "tablesList"
                width: menuGroup.width
                visible: logic.tablesListShown
                height: visible ? implicitHeight : 0
                Repeater {
                    model: logic.tablesModel
                    DrawerTableRow {
                        required property var tableScreen
                        objectName: "tableRow"
                        table: tableScreen
                        width: menuGroup.width
                        onTriggered: {
                            if (menuGroup.scrolling)
                                return
                            drawer.hide()
                            logic.openTable(tableScreen)
                        }
                    }
                }
            }
          }
        }
    }
}
