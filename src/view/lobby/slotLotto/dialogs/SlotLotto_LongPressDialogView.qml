import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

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
    function close(dispose) { logic.close() }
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
            Button {
                id: handBonusButton
                objectName: "handBonusButton"
                readonly property bool selected: dialog.logic.isHandBonus
                width: (parent.width - 8) / 2; height: 36
                text: Texts.get("SlotLottoHandBonus", Texts.revision)
                Accessible.name: text
                Accessible.checkable: true
                Accessible.checked: selected
                contentItem: LabelHelper { text: parent.text; size: 13; bold: parent.selected; color: parent.selected ? "#1B1B1B" : "#C9CCD3" }
                background: Rectangle { radius: 6; color: parent.selected ? Theme.yellow : "#2C2F38"; border.color: "#4A4E5A" }
                onClicked: dialog.logic.showHandBonus()
            }
            Button {
                id: matchButton
                objectName: "matchButton"
                readonly property bool selected: !dialog.logic.isHandBonus
                width: (parent.width - 8) / 2; height: 36
                text: Texts.get("SlotLottoMatchWin", Texts.revision)
                Accessible.name: text
                Accessible.checkable: true
                Accessible.checked: selected
                contentItem: LabelHelper { text: parent.text; size: 13; bold: parent.selected; color: parent.selected ? "#1B1B1B" : "#C9CCD3" }
                background: Rectangle { radius: 6; color: parent.selected ? Theme.yellow : "#2C2F38"; border.color: "#4A4E5A" }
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
            delegate: Item_SlotLotto_PayoutModel_LYTA {
                required property var modelData
                width: payoutListView.width
                model: modelData
            }
        }
    }
    LoadingUI { id: loading; objectName: "loading"; anchors.fill: parent }
}
