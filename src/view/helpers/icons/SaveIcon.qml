import QtQuick

Icon {
    texture: "ic_backup_white_3x"
    Accessible.name: "Save"
}
