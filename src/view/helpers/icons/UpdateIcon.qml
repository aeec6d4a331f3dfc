import QtQuick

Icon {
    texture: "ic_update_white_3x"
    Accessible.name: "Update"
}
