import QtQuick
import Felt
import FeltScreens

// Whether the room is listed in the room search.
RoomSettingDialogLayout {
    id: dialog
    objectName: "PRHostIsSearchDialog"
    logic: PRHostIsSearchDialog {}
    title: tr("AppearsInSearch")
    FormattedCheck {
        objectName: "isSearchInput"
        width: parent.width
        text: dialog.tr("ListThisRoomInTheSearch")
        Accessible.name: text
        checked: dialog.logic.flag
        onToggled: dialog.logic.flag = checked
    }
    FormattedButton { objectName: "okButton"; width: parent.width; height: 44; text: dialog.tr("OK"); onClicked: dialog.logic.okButton_triggeredHandler() }
}
