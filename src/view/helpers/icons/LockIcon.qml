import QtQuick
import Felt

Icon {
    texture: "ic_lock_outline_white_3x"
    Accessible.name: Texts.get("Access_Locked", Texts.revision)
}
