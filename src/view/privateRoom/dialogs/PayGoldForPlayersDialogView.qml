import QtQuick
import Felt
import FeltScreens

// Whether the host pays the players' gold.
RoomSettingDialogLayout {
    id: dialog
    objectName: "PayGoldForPlayersDialog"
    logic: PayGoldForPlayersDialog {}
    title: tr("HostPaysGold")
    FormattedCheck {
        objectName: "isHostPayGoldForPlayersInput"
        width: parent.width
        text: dialog.tr("HostPaysGoldForPlayers")
        Accessible.name: text
        checked: dialog.logic.flag
        onToggled: dialog.logic.flag = checked
    }
    FormattedButton { objectName: "okButton"; width: parent.width; height: 44; text: dialog.tr("OK"); onClicked: dialog.logic.okButton_triggeredHandler() }
}
