import QtQuick
import QtQuick.Controls.Basic
import Felt

// A lottery game's payouts: the hand-bonus or the match table, switched by
// two toggles; the game's host also gets the delete icon in the header.
DialogHeaderX {
    id: dialog
    objectName: "SlotLotto_LongPressDialog"
    property SlotLotto_LongPressDialog logic: SlotLotto_LongPressDialog {}
    property alias handBonusButton: handBonusButton
    property alias matchButton: matchButton
    property alias payoutListView: payoutListView
    property alias deleteIcon: deleteIcon
    width: 400
    height: 280
    title: logic.tableName
    currentStatesVesk: [loaded, loading]
    currentStateVesk: logic.currentStateVesk
    Component.onCompleted: logic.creationComplete()
    function close(dispose) { logic.close() }
    // The lobbies open it by name with the game's record.
    function setup(roomTypeID, roomID, slotLottoGameID, tableName, hostPlayerID) {
        logic.setup(roomTypeID, roomID, slotLottoGameID, tableName, hostPlayerID)
    }
    titleLabel.anchors.left: deleteIcon.visible ? deleteIcon.right : headerLayoutGroup.left
    DeleteIcon {
        id: deleteIcon
        objectName: "deleteIcon"
        parent: dialog.headerLayoutGroup
        x: 6
        width: 40; height: 40
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        visible: dialog.logic.isHost
        Accessible.name: Texts.get("DeleteGame", Texts.revision)
        onTriggered: dialog.logic.deleteButton()
    }
    Item {
        id: loaded; objectName: "loaded"
        anchors.fill: parent; anchors.margins: 10
        Row {
            id: toggles
            width: parent.width; spacing: 8
            ButtonGroup { id: toggleGroup }
            Button {
                id: handBonusButton
                objectName: "handBonusButton"
                width: (parent.width - 8) / 2; height: 36
                checkable: true; checked: dialog.logic.isHandBonus
                ButtonGroup.group: toggleGroup
                text: Texts.get("SlotLottoHandBonus", Texts.revision)
                Accessible.name: text
                onClicked: dialog.logic.showHandBonus()
            }
            Button {
                id: matchButton
                objectName: "matchButton"
                width: (parent.width - 8) / 2; height: 36
                checkable: true; checked: !dialog.logic.isHandBonus
                ButtonGroup.group: toggleGroup
                text: Texts.get("SlotLottoMatchWin", Texts.revision)
                Accessible.name: text
                onClicked: dialog.logic.showMatch()
            }
        }
        ListView {
            id: payoutListView
            objectName: "payoutList"
            anchors.top: toggles.bottom; anchors.topMargin: 8
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            model: dialog.logic.payoutList
            delegate: Item {
                required property var modelData
                width: payoutListView.width; height: 26
                LabelHelper { width: parent.width * 0.7; height: parent.height; text: modelData.handValueLocalized; size: 13; horizontalAlign: "left" }
                LabelHelper { x: parent.width * 0.7; width: parent.width * 0.3; height: parent.height; text: modelData.payoutString; size: 13; bold: true; color: Theme.yellow; horizontalAlign: "right" }
            }
        }
    }
    LoadingUI { id: loading; objectName: "loading"; anchors.fill: parent }
}
