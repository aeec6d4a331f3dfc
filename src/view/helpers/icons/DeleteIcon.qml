import QtQuick

Icon {
    texture: "ic_delete_white_3x"
    Accessible.name: "Delete"
}
