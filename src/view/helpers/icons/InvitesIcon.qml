import QtQuick
import Felt

Icon {
    texture: "ic_notifications_white_3x"
    Accessible.name: Texts.get("Access_Invitations", Texts.revision)
}
