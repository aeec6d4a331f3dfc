import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The look of a room's or a league's lobby: header, countdown and jackpot line,
// the Main, list and Host groups, and the tab bar of the viewer's role.
ScreenBase {
    id: screen
    readonly property PRLobbyScreen lobby: logic
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: lobby.backPressed()
    Keys.onEscapePressed: lobby.backPressed()
    Keys.onMenuPressed: lobby.menuPressed()

    function groupShown(name) { return lobby.currentStateVesk === name }
    // The tools are read once a call: each read of the list makes it anew.
    function toolsOf(tab) {
        var tools = lobby.tools
        var out = []
        for (var i = 0; i < tools.length; ++i)
            if (tools[i].tab === tab) out.push(tools[i])
        return out
    }
    // The add button of a list tab, when the viewer's role has it.
    function addButtonOf(tab) {
        var tools = toolsOf(tab)
        return tools.length > 0 ? { name: tools[0].name, text: screen.tr(tools[0].key) } : null
    }

    // A phone on its side: the time and the jackpot move into the header's line.
    readonly property bool folded: !Stage.isTablet && !Stage.isPortrait

    RoomScreenHeader {
        id: header
        height: screen.folded ? 40 : 48
        title: screen.rev >= 0 ? lobby.title : ""
        hasRefresh: true
        trailing: screen.folded ? timeLine : null
        onRefreshClicked: lobby.refresh()
        onCloseClicked: lobby.close()
    }
    // The room's time left and its jackpot: a line of their own, or in the
    // header's line, one over the other, each as wide as its text up to what
    // the title leaves them, so neither runs under the refresh and close icons.
    Component {
        id: timeLine
        Column {
            id: stack
            readonly property real wanted: Math.max(stackIcon.width + timeRow.spacing + stackTime.implicitWidth,
                                                    stackBbj.visible ? stackBbj.implicitWidth : 0)
            width: Math.min(wanted, screen.width * 0.45)
            // Centred on the header's line; a script with taller lines (Arabic) takes the header's margins.
            readonly property real linesHeight: timeRow.height + (stackBbj.visible ? stackBbj.height : 0)
            topPadding: (height - linesHeight) / 2
            // Both lines take the stack's width, so a right-to-left language sets them at its right.
            Row {
                id: timeRow
                spacing: 4
                width: stack.width; height: stackTime.implicitHeight
                TimeIcon { id: stackIcon; width: 14; height: parent.height; color: "#8E929C" }
                LabelHelper {
                    id: stackTime
                    objectName: "roomTime"
                    width: Math.min(implicitWidth, stack.width - stackIcon.width - timeRow.spacing)
                    height: parent.height
                    elide: Text.ElideRight
                    text: Texts.arg("EndsInX", [lobby.roomTimeWidget.text], screen.rev)
                    size: 11; color: "#AEB2BB"; horizontalAlign: "left"
                }
            }
            LabelHelper {
                id: stackBbj
                objectName: "bbjLabel"
                visible: lobby.bbjWidget.visible
                width: stack.width
                elide: Text.ElideRight
                text: lobby.bbjWidget.bbjName + " " + lobby.bbjWidget.amountLabel
                size: 11; color: Theme.yellow; horizontalAlign: "left"
            }
        }
    }
    Rectangle {
        id: timeBar
        anchors.top: header.bottom
        width: parent.width; height: screen.folded ? 0 : 26
        visible: !screen.folded
        color: "#12151A"
        Row {
            x: 8; width: parent.width - 18; height: parent.height
            spacing: 4
            TimeIcon { id: timeIcon; width: 16; height: parent.height; color: "#8E929C" }
            LabelHelper {
                objectName: "roomTime"
                // Short of the jackpot's label when the room shows one.
                elide: Text.ElideRight
                width: parent.width - timeIcon.width - parent.spacing - (bbj.visible ? bbj.width + parent.spacing : 0)
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.arg("EndsInX", [lobby.roomTimeWidget.text], screen.rev)
                size: 11; color: "#AEB2BB"; horizontalAlign: "left"
            }
            LabelHelper {
                id: bbj
                objectName: "bbjLabel"
                visible: lobby.bbjWidget.visible
                anchors.verticalCenter: parent.verticalCenter
                text: lobby.bbjWidget.bbjName + " " + lobby.bbjWidget.amountLabel
                size: 11; color: Theme.yellow
            }
        }
    }

    Item {
        id: content
        anchors.top: timeBar.bottom
        anchors.bottom: tabBar.visible ? tabBar.top : parent.bottom
        width: parent.width

        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: screen.groupShown("loading") }

        // ---- Main ----
        Flickable {
            id: lobbyGroup; objectName: "lobbyGroup"
            anchors.fill: parent
            visible: screen.groupShown(objectName); enabled: visible
            contentHeight: mainColumn.height + 28
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: mainColumn
                width: Math.min(parent.width - 28, Theme.readableWidth); x: (parent.width - width) / 2; y: 14; spacing: 8
                Rectangle {
                    width: parent.width; height: summaryColumn.implicitHeight + 24
                    radius: 12; color: "#1F232B"; border.color: "#2E333D"
                    Column {
                        id: summaryColumn
                        x: 14; y: 12; width: parent.width - 28; spacing: 5
                        LabelHelper { objectName: "roomNameLabel"; width: parent.width; text: lobby.roomName; size: 17; bold: true; color: "white"; horizontalAlign: "left"; elide: Text.ElideRight }
                        StandardDataField { objectName: "roleField"; width: parent.width; size: 13; title: screen.tr("Role"); value: lobby.roleText }
                        StandardDataField { objectName: "playersField"; width: parent.width; size: 13; title: screen.tr("Members"); value: String(lobby.numPlayers) }
                        StandardDataField { objectName: "chipsField"; width: parent.width; size: 13; title: screen.tr("ChipsAvailable"); value: lobby.chipsAvailableString; valueBold: true }
                        StandardDataField { objectName: "chipsTableField"; width: parent.width; size: 13; title: screen.tr("ChipsOnTables"); value: Formats.chips(lobby.chipsTable) }
                        StandardDataField { objectName: "leaguePotField"; visible: lobby.roomTypeID === 3; width: parent.width; size: 13; title: screen.tr("LeaguePot"); value: lobby.leaguePotString; valueBold: true }
                        StandardDataField { objectName: "renewField"; visible: lobby.roomTypeID === 3 && lobby.isRenewSeason; width: parent.width; size: 13; title: screen.tr("NextSeason"); value: screen.tr("Renewed") }
                        StandardDataField { objectName: "expiresField"; width: parent.width; size: 13; title: screen.tr("Expires"); value: lobby.dateExpiresString }
                        LabelHelper { objectName: "goldPrices"; width: parent.width; text: lobby.goldPricesText; size: 12; color: "#AEB2BB"; wrapMode: Text.WordWrap; horizontalAlign: "left" }
                    }
                }
                // The join-request badge: for those who answer requests, while some wait.
                NotificationMessageLabel {
                    objectName: "invitesFromSearchNotificationWidget"
                    visible: lobby.isJoinRequestBadgeVisible
                    height: visible ? implicitHeight : 0
                    width: parent.width
                    invites: lobby.joinRequests
                    label: Texts.arg("JoinRequestsX", [String(lobby.joinRequests)], screen.rev)
                    onTapped: lobby.invitesFromSearchNotificationWidget_touchHandler()
                }
                Repeater {
                    model: screen.toolsOf("Main")
                    FormattedButton {
                        required property var modelData
                        objectName: modelData.name
                        width: mainColumn.width; height: 44; primary: false
                        text: screen.tr(modelData.key)
                        onClicked: lobby.runTool(modelData.name)
                    }
                }
            }
        }

        LobbyListGroup {
            id: ringGamesGroup; objectName: "ringGamesGroup"
            anchors.fill: parent; visible: screen.groupShown(objectName); enabled: visible
            logic: lobby
            addButton: screen.addButtonOf("Tables")
            onAddClicked: lobby.runTool(addButton.name)
            model: lobby.ringGames
            caption: lobby.tablesName; count: lobby.tablesNum
            pickers: [{ model: lobby.ringGamePickerList, index: lobby.pickerIndexes[0], picker: 0 }]
            delegate: Item_LobbyRingGameTableModel_LYTA {
                closable: lobby.canCloseRingTables
                onTapped: lobby.ringGameTapped(index)
                onLongPressed: lobby.ringGameLongPressed(index)
                onCloseTapped: lobby.closeRingGameTableTapped(index)
            }
        }
        LobbyListGroup {
            id: sngsGroup; objectName: "sngsGroup"
            anchors.fill: parent; visible: screen.groupShown(objectName); enabled: visible
            logic: lobby
            addButton: screen.addButtonOf("SNGs")
            onAddClicked: lobby.runTool(addButton.name)
            model: lobby.sngs
            caption: lobby.sngsName; count: lobby.sngsNum
            pickers: [{ model: lobby.sngsGameType_PickerList, index: lobby.pickerIndexes[2], picker: 2 },
                      { model: lobby.tournamentStatePickerList, index: lobby.pickerIndexes[3], picker: 3 }]
            delegate: Item_LobbyTourneyGridRowModel_SNG_LYTA {
                onTapped: lobby.sngTapped(index)
                onLongPressed: lobby.sngLongPressed(index)
                onMedalTapped: lobby.medalIcon_clickHandler(index, false)
            }
        }
        LobbyListGroup {
            id: mttsGroup; objectName: "mttsGroup"
            anchors.fill: parent; visible: screen.groupShown(objectName); enabled: visible
            logic: lobby
            addButton: screen.addButtonOf("MTTs")
            onAddClicked: lobby.runTool(addButton.name)
            model: lobby.mtts
            caption: lobby.mttsName; count: lobby.mttsNum
            pickers: [{ model: lobby.mttsGameType_PickerList, index: lobby.pickerIndexes[4], picker: 4 },
                      { model: lobby.tournamentStatePickerList, index: lobby.pickerIndexes[5], picker: 5 }]
            delegate: Item_LobbyTourneyGridRowModel_MTT_LYTA {
                onTapped: lobby.mttTapped(index)
                onLongPressed: lobby.mttLongPressed(index)
                onMedalTapped: lobby.medalIcon_clickHandler(index, true)
            }
        }
        LobbyListGroup {
            id: slotLottoGamesGroup; objectName: "slotLottoGamesGroup"
            anchors.fill: parent; visible: screen.groupShown(objectName); enabled: visible
            logic: lobby
            addButton: screen.addButtonOf("Lottery")
            onAddClicked: lobby.runTool(addButton.name)
            model: lobby.slotLottoGames
            caption: lobby.slotLottoGamesName; count: lobby.slotLottoGamesNum
            delegate: Item_LobbySlotLottoRow_LYTA {
                onTapped: lobby.slotLottoTapped(index)
                onLongPressed: lobby.slotLottoLongPressed(index)
            }
        }

        // ---- Host ----
        Flickable {
            id: hostOptionsGroup; objectName: "hostOptionsGroup"
            anchors.fill: parent
            visible: screen.groupShown(objectName); enabled: visible
            contentHeight: hostColumn.height + 28
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: hostColumn
                width: Math.min(parent.width - 28, Theme.readableWidth); x: (parent.width - width) / 2; y: 14; spacing: 8
                Repeater {
                    model: screen.toolsOf("Host")
                    FormattedButton {
                        required property var modelData
                        objectName: modelData.name
                        width: hostColumn.width; height: 44; primary: modelData.name !== "closeRoomButton"
                        text: screen.tr(modelData.key)
                        onClicked: lobby.runTool(modelData.name)
                    }
                }
            }
        }
    }

    // The tab bar of the viewer's role; a refresh takes it away until the reply.
    Rectangle {
        id: tabBar
        objectName: "tabBar"
        visible: lobby.isTabBarShown && !screen.groupShown("loading")
        anchors.bottom: parent.bottom
        width: parent.width; height: 44
        color: "#0A1F17"
        Rectangle { width: parent.width; height: 1; color: "#2F6B55" }
        TabWidths { id: tabWidths; labels: lobby.tabs.map(t => t.tag); available: tabBar.width; size: 14 }
        Row {
            anchors.fill: parent
            Repeater {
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
                    TabLabel { anchors.fill: parent; anchors.margins: 3; anchors.topMargin: 5; text: modelData.tag; size: 14; bold: parent.selected; color: parent.selected ? Theme.yellow : "#B8BBC4" }
                    TapHandler { onTapped: lobby.tabBar_changeHandler(index) }
                }
            }
        }
    }
}
