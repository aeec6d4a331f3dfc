import QtQuick
import Felt

Icon {
    texture: "ic_expand_less_white_3x"
    Accessible.name: "ExpandLess"
}
