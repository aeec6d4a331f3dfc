import QtQuick
import Felt
import FeltScreens

// The statistics and seated players of a ring table.
DialogHeaderX {
    id: dialog
    objectName: "RingGameLongPressDialog"
    property RingGameLongPressDialog logic: RingGameLongPressDialog {}
    readonly property int rev: Texts.revision
    function tr(k) { return Texts.get(k, rev) }
    width: 400; height: 280
    title: logic.tableName
    currentStatesVesk: [loaded, loading]
    currentStateVesk: logic.currentStateVesk
    function close(dispose) { logic.close() }
    DeleteIcon {
        parent: dialog.headerLayoutGroup
        visible: dialog.logic.isHost
        objectName: "deleteIcon"
        anchors.right: parent.right; anchors.rightMargin: 46; anchors.verticalCenter: parent.verticalCenter
        width: 40; height: 40; Accessible.name: Texts.get("Access_Delete", Texts.revision)
        onTriggered: dialog.logic.deleteGame()
    }
    Item {
        id: loaded; objectName: "loaded"
        anchors.fill: parent; anchors.margins: 12
        Column {
            id: figures
            anchors.left: parent.left
            width: parent.width * 0.5; spacing: 3
            Repeater {
                model: [
                    [dialog.tr("AveragePot"), dialog.logic.averagePot],
                    [dialog.tr("PlayersPerFlop"), dialog.logic.plrsFlop + "%"],
                    [dialog.tr("HandsPerHour"), dialog.logic.handsPerHour],
                    [dialog.tr("Rake"), dialog.logic.rakePercentage + "% " + dialog.logic.rakeCap],
                    [dialog.tr("TimeToAct"), dialog.logic.playerTimeoutSeconds + "s / " + dialog.logic.playerTimeoutSeconds2 + "s"],
                    [dialog.tr("Currency"), dialog.logic.currencyString],
                    [dialog.tr("BadBeatJackpot"), dialog.logic.currencyForBBJ],
                    [dialog.tr("GPS"), dialog.logic.isGPS ? dialog.tr("Yes") : dialog.tr("No")]
                ]
                Item {
                    required property var modelData
                    width: figures.width; height: 24
                    LabelHelper { anchors.left: parent.left; text: modelData[0]; size: 12; color: "#9A9DA6"; horizontalAlign: "left"; anchors.verticalCenter: parent.verticalCenter }
                    LabelHelper { anchors.right: parent.right; anchors.rightMargin: 8; text: String(modelData[1]); size: 12; bold: true; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }
        Rectangle {
            anchors.left: figures.right; anchors.right: parent.right; height: parent.height
            radius: 8; color: "#1A1C22"
            LabelHelper { id: seated; anchors.left: parent.left; anchors.leftMargin: 8; y: 6; text: dialog.tr("Players") + " (" + dialog.logic.playersSeated + ")"; size: 12; bold: true; color: Theme.yellow }
            ListView {
                objectName: "playersList"
                anchors.top: seated.bottom; anchors.topMargin: 4; anchors.bottom: parent.bottom
                width: parent.width; clip: true
                model: dialog.logic.players
                delegate: Item {
                    required property var modelData
                    width: ListView.view.width; height: 34
                    AvatarDisplay { id: avatar; anchors.left: parent.left; anchors.leftMargin: 6; width: 26; height: 26; anchors.verticalCenter: parent.verticalCenter; source: modelData.avatar }
                    LabelHelper { anchors.left: avatar.right; anchors.leftMargin: 6; anchors.verticalCenter: parent.verticalCenter; text: modelData.nickname; size: 12; color: "white"; width: parent.width - 100; horizontalAlign: "left"; elide: Text.ElideRight }
                    LabelHelper { anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; text: modelData.chips; size: 12; bold: true; color: Theme.yellow }
                }
            }
        }
    }
    LoadingUI { id: loading; objectName: "loading"; anchors.fill: parent }
}
