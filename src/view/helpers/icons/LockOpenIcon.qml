import QtQuick
import Felt

Icon {
    texture: "ic_lock_open_white_3x"
    Accessible.name: Texts.get("Access_Unlocked", Texts.revision)
}
