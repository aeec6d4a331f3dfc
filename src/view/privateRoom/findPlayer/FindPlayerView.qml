import QtQuick
import Felt
import FeltScreens

// Finding a room's members by nickname, or all of them, and one member's page.
ScreenBase {
    id: screen
    objectName: "FindPlayer"
    logic: FindPlayer {}
    readonly property FindPlayer finder: logic
    readonly property var selected: finder.selected
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: finder.backPressed()
    Keys.onEscapePressed: finder.backPressed()
    Keys.onMenuPressed: finder.menuPressed()

    ScreenHeader {
        id: header
        title: screen.tr("FindPlayer")
        onCloseClicked: finder.close()
    }
    Item {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: finder.currentStateVesk === "loading" }
        Item {
            objectName: "loaded"
            anchors.fill: parent
            visible: finder.currentStateVesk === "loaded"; enabled: visible
            Row {
                id: form
                width: Math.min(parent.width - 24, Theme.readableWidth); x: (parent.width - width) / 2; y: 10; height: 40; spacing: 8
                FormattedTextInput {
                    id: nicknameInput
                    objectName: "nicknameInput"
                    width: parent.width - findButton.width - allButton.width - 16
                    prompt: screen.tr("Nickname")
                    textFormat_horizontalAlign: "left"
                    text: finder.nicknameText
                    onTextChanged: finder.nicknameText = text
                }
                FormattedButton {
                    id: findButton
                    objectName: "findButton"
                    width: 100; height: 40
                    text: screen.tr("Find")
                    onClicked: if (!finder.findButton_triggeredHandler(nicknameInput.prompt)) nicknameInput.forceActiveFocus()
                }
                FormattedButton { id: allButton; objectName: "allButton"; width: 100; height: 40; primary: false; text: screen.tr("All"); onClicked: finder.allButton_triggeredHandler() }
            }
            ListView {
                id: list
                objectName: "list"
                anchors.top: form.bottom; anchors.topMargin: 10; anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                model: finder.players
                delegate: Item_FindPlayer_LYTA {
                    required property var modelData
                    required property int index
                    objectName: "memberRow" + index
                    width: list.width
                    member: modelData
                    onTapped: finder.rowTapped(index)
                }
            }
            NoRecords { objectName: "noRecords"; anchors.centerIn: list; visible: finder.isNoRecords }
        }
        PageScroller {
            anchors.fill: parent
            visible: finder.currentStateVesk === "selectedPlayer"
            page: selectedPlayer
            Column {
                id: selectedPlayer
                objectName: "selectedPlayer"
                width: Math.min(parent.width - 36, Theme.readableWidth); x: (parent.width - width) / 2; y: 10; spacing: 10
                Row {
                    spacing: 4
                    ChevronLeftwBackLabelIcon { objectName: "detailBackLink"; width: 120; height: 36; label.text: screen.tr("Back"); Accessible.name: screen.tr("Back"); onTriggered: finder.backToList() }
                }
                StandardDataField { objectName: "nicknameField"; width: parent.width; size: 14; title: screen.tr("Nickname"); value: screen.selected.nickname; valueBold: true; valueLabel.color: screen.selected.nicknameColor || "#EEEEEE" }
                StandardDataField { objectName: "playerIDField"; width: parent.width; size: 14; title: screen.tr("PlayerID"); value: screen.selected.playerID }
                StandardDataField { objectName: "roleField"; width: parent.width; size: 14; title: screen.tr("Role"); value: screen.selected.role }
                StandardDataField { objectName: "totalAddedField"; width: parent.width; size: 14; title: screen.tr("TotalAdded"); value: screen.selected.totalAdded }
                StandardDataField { objectName: "amountField"; width: parent.width; size: 14; title: screen.tr("Amount"); value: screen.selected.amount }
                StandardDataField { objectName: "bannedField"; width: parent.width; size: 14; title: screen.tr("Banned"); value: screen.selected.banned; valueLabel.color: screen.selected.bannedColor || "#EEEEEE" }
                // The member's actions, two to a row; what the viewer's role lacks is not shown.
                Flow {
                    id: actions
                    width: parent.width; spacing: 8
                    readonly property real half: (width - spacing) / 2
                    FormattedButton { objectName: "addChipsButton"; width: actions.half; height: 44; visible: finder.canAddChips; text: screen.tr("AddChips"); onClicked: finder.addChipsButton_triggeredHandler() }
                    FormattedButton { objectName: "deleteChipsButton"; width: actions.half; height: 44; primary: false; visible: finder.isHostOptionsVisible; text: screen.tr("DeleteChips"); onClicked: finder.deleteChipsButton_triggeredHandler() }
                    FormattedButton { objectName: "banButton"; width: actions.half; height: 44; primary: false; visible: finder.canBan; text: screen.tr("BanBootPlayers"); onClicked: finder.banButton_triggeredHandler() }
                    FormattedButton { objectName: "statsDetailButton"; width: actions.half; height: 44; primary: false; visible: finder.canViewStats; text: screen.tr("PlayersStats"); onClicked: finder.statsDetailButton_triggeredHandler() }
                    FormattedButton {
                        objectName: "updateRoleButton"
                        width: actions.half; height: 44; primary: false
                        visible: finder.isHostOptionsVisible
                        enabled: finder.isUpdateRoleEnabled
                        opacity: enabled ? 1 : 0.4
                        text: screen.tr("Sub-HostRole")
                        onClicked: finder.updateRoleButton_triggeredHandler()
                    }
                }
            }
        }
    }
}
