import QtQuick
import Felt

Icon {
    texture: "ic_add_circle_white_3x"
    Accessible.name: Texts.get("Access_Add", Texts.revision)
}
