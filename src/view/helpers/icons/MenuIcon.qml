import QtQuick
import Felt

Icon {
    texture: "ic_menu_white_3x"
    Accessible.name: "Menu"
}
