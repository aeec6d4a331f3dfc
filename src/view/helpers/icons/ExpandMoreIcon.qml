import QtQuick

Icon {
    texture: "ic_expand_more_white_3x"
    Accessible.name: "ExpandMore"
}
