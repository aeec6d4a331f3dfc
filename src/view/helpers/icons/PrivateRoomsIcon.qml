import QtQuick
import Felt

Icon {
    texture: "ic_phonelink_lock_white_3x"
    Accessible.name: Texts.get("PrivateRooms", Texts.revision)
}
