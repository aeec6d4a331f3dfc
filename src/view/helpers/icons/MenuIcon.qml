import QtQuick
import Felt

Icon {
    texture: "ic_menu_white_3x"
    Accessible.name: Texts.get("Access_Menu", Texts.revision)
}
