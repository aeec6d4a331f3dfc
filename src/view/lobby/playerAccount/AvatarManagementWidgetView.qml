import QtQuick
import Felt
import FeltScreens

// The round avatar with its pick, save and delete controls.
Item {
    id: widget
    property alias logic: logic
    width: 150; height: 130
    AvatarManagementWidget { id: logic }

    Item {
        id: avatarGroup
        width: 120; height: 120
        anchors.horizontalCenter: parent.horizontalCenter
        AvatarDisplay {
            id: avatarImageLoader
            objectName: "avatarImageLoader"
            anchors.fill: parent
            source: logic.hasPreview ? null : logic.avatarImageLoaderSource
        }
        BitmapView {
            objectName: "previewImage"
            anchors.fill: parent
            round: true
            visible: logic.hasPreview
            bitmap: logic.preview
        }
        MouseArea {
            id: seatPanel_avatar_Chrome
            objectName: "seatPanel_avatar_Chrome"
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: Texts.get("ChangeAvatar", Texts.revision)
            Accessible.onPressAction: logic.pick()
            onClicked: logic.pick()
        }
        AddIcon {
            objectName: "addIcon"
            anchors.right: parent.right; anchors.bottom: parent.bottom
            width: 32; height: 32
            visible: logic.isAddIconVisible
            color: Theme.yellow
            Accessible.name: Texts.get("ChangeAvatar", Texts.revision)
            onTriggered: logic.pick()
        }
        DeleteIcon {
            objectName: "resetButton"
            anchors.left: parent.right; anchors.top: parent.top
            width: 32; height: 32
            visible: logic.isResetButton
            Accessible.name: Texts.get("DeleteAvatar", Texts.revision)
            onTriggered: logic.reset()
        }
        SaveIcon {
            objectName: "saveButton"
            anchors.left: parent.right; anchors.bottom: parent.bottom
            width: 32; height: 32
            visible: logic.isSaveButton
            color: Theme.yellow
            Accessible.name: Texts.get("SaveAvatar", Texts.revision)
            onTriggered: logic.save()
        }
        LoadingUI {
            id: loadingUI
            objectName: "loadingUI"
            anchors.fill: parent
            visible: logic.currentStateVesk === "loading"
        }
    }
}
