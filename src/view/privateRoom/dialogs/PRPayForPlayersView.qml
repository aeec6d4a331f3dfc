import QtQuick
import Felt
import FeltScreens

// The gold accounts the host pays for players of the room: add a player by
// nickname; each row shows what was added in total and what the account holds.
ScreenBase {
    id: screen
    objectName: "PRPayForPlayers"
    logic: PRPayForPlayers {}
    readonly property PRPayForPlayers accounts: logic
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: accounts.backPressed()
    Keys.onEscapePressed: accounts.backPressed()
    Keys.onMenuPressed: accounts.menuPressed()

    ScreenHeader {
        id: header
        title: accounts.textRevision >= 0 ? accounts.title : ""
        hasRefresh: true
        onRefreshClicked: accounts.load()
        onCloseClicked: accounts.close()
    }
    Item {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: accounts.currentStateVesk === "loading" }
        Item {
            objectName: "loaded"
            anchors.fill: parent
            visible: accounts.currentStateVesk === "loaded"; enabled: visible
            Row {
                id: form
                width: Math.min(parent.width - 24, Theme.readableWidth); x: (parent.width - width) / 2; y: 10; height: 40; spacing: 8
                FormattedTextInput {
                    id: nicknameInput
                    objectName: "nicknameInput"
                    width: parent.width - addButton.width - help.width - 16
                    prompt: screen.tr("Nickname")
                    textFormat_horizontalAlign: "left"
                }
                FormattedButton {
                    id: addButton
                    objectName: "addPlayerButton"
                    width: 120; height: 40
                    text: screen.tr("AddPlayer")
                    onClicked: if (!accounts.addPlayerButton_triggeredHandler(nicknameInput.text, nicknameInput.prompt)) nicknameInput.forceActiveFocus()
                }
                HelpIcon { id: help; objectName: "helpIcon"; width: 36; height: 40; onTriggered: accounts.helpIcon_triggeredHandler() }
            }
            // Never shown: the rows' Add gold button, measured, so the captions take
            // the columns the rows' texts take beside it.
            FormattedButton { id: addGoldMeasure; visible: false; height: 32; size: 12; leftPadding: 10; rightPadding: 10; text: screen.tr("AddGold") }
            Row {
                id: heads
                anchors.top: form.bottom; anchors.topMargin: 10
                width: Math.min(parent.width - 24, Theme.readableWidth); x: (parent.width - width) / 2; height: 24
                spacing: 4
                // As a row's texts: what the button at its end leaves, less its gap.
                readonly property real textsWidth: width - Math.min(addGoldMeasure.implicitWidth, list.width * 0.4) - 8
                LabelHelper { objectName: "nicknameCaption"; width: (heads.textsWidth - 8) * 0.44; height: parent.height; text: screen.tr("Nickname"); size: 12; color: "#9EA3AD"; horizontalAlign: "left" }
                LabelHelper { objectName: "totalAddedCaption"; width: (heads.textsWidth - 8) * 0.28; height: parent.height; text: screen.tr("TotalAdded"); size: 12; color: "#9EA3AD"; horizontalAlign: "right" }
                LabelHelper { objectName: "amountCaption"; width: (heads.textsWidth - 8) * 0.28; height: parent.height; text: screen.tr("GoldAmount"); size: 12; color: "#9EA3AD"; horizontalAlign: "right" }
            }
            ListView {
                id: list
                objectName: "list"
                anchors.top: heads.bottom; anchors.bottom: parent.bottom
                // Under the captions, with their margins.
                width: heads.width + 24; x: heads.x - 12
                clip: true
                model: accounts.players
                delegate: Item_PRPayForPlayers_LYTA { width: list.width }
            }
        }
    }
}
