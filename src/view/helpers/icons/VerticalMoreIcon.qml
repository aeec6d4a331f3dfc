import QtQuick

Icon {
    texture: "ic_more_vert_white_3x"
    Accessible.name: "VerticalMore"
}
