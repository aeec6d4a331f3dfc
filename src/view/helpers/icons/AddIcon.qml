import QtQuick
import Felt

Icon {
    texture: "ic_add_circle_white_3x"
    Accessible.name: "Add"
}
