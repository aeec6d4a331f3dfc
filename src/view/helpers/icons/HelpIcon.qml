import QtQuick

Icon {
    texture: "ic_help_white_3x"
    Accessible.name: "Help"
}
