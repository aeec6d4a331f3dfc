import QtQuick
import Felt
import FeltScreens

// The seasons of a league; a tap enters one.
RoomSettingDialogLayout {
    id: dialog
    objectName: "LeaguePreviousSeasonsDialog"
    logic: LeaguePreviousSeasonsDialog {}
    title: tr("PreviousSeasons")
    height: 360
    ListView {
        id: list
        objectName: "list"
        width: parent.width; height: 280
        clip: true
        model: dialog.logic.previousSeasons
        delegate: RoomListRow {
            required property var modelData
            required property int index
            objectName: "seasonRow" + index
            width: list.width
            accessibleName: modelData.roomID + " " + modelData.ended
            cells: [{ text: modelData.roomID, width: 0.3 }, { text: modelData.ended, width: 0.7 }]
            onTapped: dialog.logic.rowTapped(index)
        }
    }
}
