import QtQuick
import Felt

Icon {
    texture: "ic_lock_outline_white_3x"
    Accessible.name: "Lock"
}
