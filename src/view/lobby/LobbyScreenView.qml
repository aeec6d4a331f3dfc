import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The public lobby: header, clock, seven content groups and the tab bar.
ScreenBase {
    id: screen
    objectName: "LobbyScreen"
    logic: LobbyScreen {}
    readonly property LobbyScreen lobby: logic
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: lobby.backPressed()
    Keys.onEscapePressed: lobby.backPressed()
    Keys.onMenuPressed: lobby.menuPressed()

    function groupShown(name) { return lobby.currentStateVesk === name }

    // A phone on its side: the clock moves into the header, which is lower.
    readonly property bool folded: !Stage.isTablet && !Stage.isPortrait

    Rectangle {
        id: header
        width: parent.width; height: screen.folded ? 40 : 52
        color: "#0A1F17"
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.yellow }
        MenuControlView { id: menu; anchors.left: parent.left; anchors.leftMargin: 4; height: parent.height }
        ScheduledUpdateWidgetView { id: shutdownWidget; objectName: "shutdownWidget"; anchors.left: menu.right; height: parent.height }
        LabelHelper {
            objectName: "titleLabel"
            anchors.left: shutdownWidget.visible ? shutdownWidget.right : menu.right
            anchors.right: screen.folded ? headerClock.left : closeX.left
            anchors.verticalCenter: parent.verticalCenter
            text: screen.tr("PublicLobby"); size: screen.folded ? 16 : 18; bold: true; color: "white"
        }
        Item {
            id: headerClock
            visible: screen.folded
            anchors.right: closeX.left
            width: visible ? Math.min(clock.implicitWidth, parent.width * 0.45) : 0; height: parent.height
        }
        CloseXIcon { id: closeX; objectName: "closeIcon"; anchors.right: parent.right; width: screen.folded ? 44 : 48; height: parent.height; Accessible.name: Texts.get("Access_Close", Texts.revision); onTriggered: lobby.close() }
    }
    Rectangle {
        id: clockBar
        anchors.top: header.bottom
        width: parent.width; height: screen.folded ? 0 : 26
        visible: !screen.folded
        color: "#12151A"
    }
    // The server's clock: a line of its own under the header, or in the header's row.
    Item {
        id: clock
        parent: screen.folded ? headerClock : clockBar
        anchors.fill: parent
        implicitWidth: clockIcon.width + 4 + timeLabel.implicitWidth + 16
        TimeIcon { id: clockIcon; anchors.left: parent.left; anchors.leftMargin: 8; width: 16; height: parent.height; color: "#8E929C" }
        LabelHelper {
            id: timeLabel
            objectName: "serverTime"
            anchors.left: clockIcon.right; anchors.leftMargin: 4; anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: lobby.serverTimeWidget.text; size: 11; color: "#AEB2BB"
            horizontalAlign: "left"; elide: Text.ElideRight
        }
    }
    BBJLobbyView {
        id: bbjWidget
        anchors.top: clockBar.bottom
        width: parent.width
        banner: lobby.bbjWidget
    }

    Item {
        id: content
        anchors.top: bbjWidget.bottom; anchors.bottom: tabBar.top
        width: parent.width

        // ---- Main ----
        Flickable {
            id: mainGroup; objectName: "mainGroup"
            anchors.fill: parent
            visible: screen.groupShown(objectName); enabled: visible
            contentHeight: mainColumn.height + 20
            Column {
                id: mainColumn
                width: Math.min(parent.width - 28, Theme.readableWidth); x: (parent.width - width) / 2; y: 14; spacing: 14
                Rectangle {
                    width: parent.width; height: 96; radius: 14
                    gradient: Gradient { GradientStop { position: 0; color: "#15644A" } GradientStop { position: 1; color: "#0B3D2E" } }
                    AvatarDisplay { id: avatar; anchors.left: parent.left; anchors.leftMargin: 14; anchors.verticalCenter: parent.verticalCenter; width: 68; height: 68; source: lobby.avatar }
                    Column {
                        anchors.left: avatar.right; anchors.leftMargin: 14; anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        LabelHelper { objectName: "nickname"; text: lobby.nickname; size: 19; bold: true; color: "white"; horizontalAlign: "left" }
                        LabelHelper { text: screen.tr("PublicLobby"); size: 12; color: "#B9E5D4"; horizontalAlign: "left" }
                    }
                }
                Grid {
                    columns: 2; spacing: 10; width: parent.width
                    Repeater {
                        model: [
                            { key: "Chips", money: lobby.chips, color: "#EEEEEE", dot: "#D50000" },
                            { key: "Gold", money: lobby.gold, color: "#FFC400", dot: "#FFC400" },
                            { key: "Emeralds", money: lobby.emeralds, color: "#2EB463", dot: "#2EB463" },
                            { key: "Rubies", money: lobby.rubies, color: "#FF4D6D", dot: "#E10060" }
                        ]
                        Rectangle {
                            required property var modelData
                            width: (mainColumn.width - 10) / 2; height: 62; radius: 12
                            color: "#24262E"; border.color: "#30333C"
                            Rectangle { id: dot; anchors.left: parent.left; anchors.leftMargin: 12; anchors.verticalCenter: parent.verticalCenter; width: 26; height: 26; radius: 13; color: modelData.dot; border.color: "#FFFFFF55"; border.width: 2 }
                            Column {
                                anchors.left: dot.right; anchors.leftMargin: 10; anchors.verticalCenter: parent.verticalCenter; spacing: 2
                                LabelHelper { text: screen.tr(modelData.key); size: 11; color: "#9A9DA6"; horizontalAlign: "left" }
                                MoneyFormatLabel { objectName: "balance_" + modelData.key; money: modelData.money; size: 17; bold: true; color: modelData.color; horizontalAlign: "left" }
                            }
                        }
                    }
                }
                Row {
                    spacing: 10; width: parent.width
                    FormattedButton { objectName: "getMoreGoldButton"; width: (parent.width - 20) / 3; text: screen.tr("GetGold"); onClicked: lobby.getMoreGold() }
                    FormattedButton { objectName: "getMoreChipsButton"; width: (parent.width - 20) / 3; primary: false; text: screen.tr("GetChips"); onClicked: lobby.getMoreChips() }
                    FormattedButton { objectName: "getMoreRubiesButton"; width: (parent.width - 20) / 3; primary: false; text: screen.tr("GetRubies"); onClicked: lobby.getMoreRubies() }
                }
            }
        }

        LobbyListGroup {
            id: ringGamesGroup; objectName: "ringGamesGroup"
            anchors.fill: parent; visible: screen.groupShown(objectName); enabled: visible
            logic: lobby
            model: lobby.ringGames
            caption: lobby.tablesName; count: lobby.tablesNum
            pickers: [{ model: lobby.ringGamePickerList, index: lobby.pickerIndexes[0], picker: 0 }]
            delegate: Item_LobbyRingGameTableModel_LYTA {
                onTapped: lobby.ringGameTapped(index)
                onLongPressed: lobby.ringGameLongPressed(index)
            }
        }
        LobbyListGroup {
            id: fastPokerGamesGroup; objectName: "fastPokerGamesGroup"
            anchors.fill: parent; visible: screen.groupShown(objectName); enabled: visible
            logic: lobby
            model: lobby.fastPokerGames
            caption: lobby.fastPokerName; count: lobby.fastPokerGamesNum
            pickers: [{ model: lobby.fastPokerGamesPickerList, index: lobby.pickerIndexes[1], picker: 1 }]
            delegate: Item_LobbyFastPokerRingGameModel_LYTA { onTapped: lobby.fastPokerGameTapped(index) }
        }
        LobbyListGroup {
            id: sngsGroup; objectName: "sngsGroup"
            anchors.fill: parent; visible: screen.groupShown(objectName); enabled: visible
            logic: lobby
            model: lobby.sngs
            caption: lobby.sngsName; count: lobby.sngsNum
            pickers: [{ model: lobby.sngsGameType_PickerList, index: lobby.pickerIndexes[2], picker: 2 },
                      { model: lobby.tournamentStatePickerList, index: lobby.pickerIndexes[3], picker: 3 }]
            delegate: Item_LobbyTourneyGridRowModel_SNG_LYTA {
                onTapped: lobby.sngTapped(index)
                onLongPressed: lobby.sngLongPressed(index)
            }
        }
        LobbyListGroup {
            id: mttsGroup; objectName: "mttsGroup"
            anchors.fill: parent; visible: screen.groupShown(objectName); enabled: visible
            logic: lobby
            model: lobby.mtts
            caption: lobby.mttsName; count: lobby.mttsNum
            pickers: [{ model: lobby.mttsGameType_PickerList, index: lobby.pickerIndexes[4], picker: 4 },
                      { model: lobby.tournamentStatePickerList, index: lobby.pickerIndexes[5], picker: 5 }]
            delegate: Item_LobbyTourneyGridRowModel_MTT_LYTA {
                onTapped: lobby.mttTapped(index)
                onLongPressed: lobby.mttLongPressed(index)
            }
        }
        LobbyListGroup {
            id: slotLottoGamesGroup; objectName: "slotLottoGamesGroup"
            anchors.fill: parent; visible: screen.groupShown(objectName); enabled: visible
            logic: lobby
            model: lobby.slotLottoGames
            caption: lobby.slotLottoGamesName; count: lobby.slotLottoGamesNum
            delegate: Item_LobbySlotLottoRow_LYTA {
                onTapped: lobby.slotLottoTapped(index)
                onLongPressed: lobby.slotLottoLongPressed(index)
            }
        }

        // ---- More ----
        Flickable {
            id: moreMiscGroup; objectName: "moreMiscGroup"
            anchors.fill: parent
            visible: screen.groupShown(objectName); enabled: visible
            contentHeight: moreColumn.height + 28
            Column {
                id: moreColumn
                width: Math.min(parent.width - 32, Theme.readableWidth); x: (parent.width - width) / 2; y: 16; spacing: 10
                Repeater {
                    model: [
                        { name: "handHistoryButton", key: "HandHistory", act: 0 },
                        { name: "leaderboardButton", key: "LeaderboardThisMonth", act: 1 },
                        { name: "leaderboardLastMonthButton", key: "LeaderboardLastMonth", act: 2 },
                        { name: "tourneyTypesButton", key: "TournamentTypes", act: 3 },
                        { name: "satelliteTicketsButton", key: "MySatelliteTickets", act: 4 }
                    ]
                    FormattedButton {
                        required property var modelData
                        objectName: modelData.name
                        width: moreColumn.width; height: 46; primary: false
                        text: screen.tr(modelData.key)
                        onClicked: {
                            switch (modelData.act) {
                            case 0: lobby.openHandHistory(); break
                            case 1: lobby.openLeaderboard(true); break
                            case 2: lobby.openLeaderboard(false); break
                            case 3: lobby.openTourneyTypes(); break
                            case 4: lobby.openSatelliteTickets(); break
                            }
                        }
                    }
                }
                // Developer builds only.
                Loader {
                    objectName: "devEntry"
                    active: BuildInfo.devTools
                    source: active ? BuildInfo.devEntryUrl : ""
                    width: moreColumn.width; height: active ? 46 : 0
                }
            }
        }
    }

    // The tab bar: rebuilt from the logic's tab set; only a player's tap changes the group.
    Rectangle {
        id: tabBar
        objectName: "tabBar"
        anchors.bottom: parent.bottom
        width: parent.width; height: screen.folded ? 44 : 54
        color: "#0A1F17"
        Rectangle { width: parent.width; height: 1; color: "#2F6B55" }
        TabWidths { id: tabWidths; labels: lobby.tabs.map(t => t.tag); available: tabBar.width; size: 12 }
        Row {
            anchors.fill: parent
            Repeater {
                objectName: "tabs"
                model: lobby.tabs
                Item {
                    required property var modelData
                    required property int index
                    readonly property bool selected: index === lobby.selectedTabIndex
                    objectName: "tab_" + modelData.label
                    width: tabWidths.widthOf(index); height: tabBar.height
                    Accessible.name: modelData.tag
                    Accessible.role: Accessible.PageTab
                    Accessible.onPressAction: lobby.tabBar_changeHandler(index)
                    Rectangle { anchors.top: parent.top; anchors.horizontalCenter: parent.horizontalCenter; width: parent.width - 12; height: 3; radius: 1; color: parent.selected ? Theme.yellow : "transparent" }
                    TabLabel { anchors.fill: parent; anchors.margins: 3; anchors.topMargin: 5; text: modelData.tag; size: 12; bold: parent.selected; color: parent.selected ? Theme.yellow : "#B8BBC4" }
                    TapHandler { onTapped: lobby.tabBar_changeHandler(index) }
                }
            }
        }
    }
}
