import QtQuick

Icon {
    texture: "ic_poll_white_3x"
    Accessible.name: "Leagues"
}
