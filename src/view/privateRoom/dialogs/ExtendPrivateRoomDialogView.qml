import QtQuick
import Felt
import FeltScreens

// More lifetime for the room, for gold.
RoomSettingDialogLayout {
    id: dialog
    objectName: "ExtendPrivateRoomDialog"
    logic: ExtendPrivateRoomDialog {}
    title: tr("ExtendRoom")
    StandardDataField { objectName: "timeField"; width: parent.width; size: 13; title: dialog.tr("ExtendBy"); value: dialog.logic.timeString }
    StandardDataField { objectName: "goldField"; width: parent.width; size: 13; title: dialog.tr("Gold"); value: dialog.logic.goldString; valueBold: true }
    FormattedButton { objectName: "extendButton"; width: parent.width; height: 44; text: dialog.tr("ExtendRoom"); onClicked: dialog.logic.extendButton_triggeredHandler() }
}
