import QtQuick

Icon {
    texture: "ic_lock_outline_white_3x"
    Accessible.name: "Lock"
}
