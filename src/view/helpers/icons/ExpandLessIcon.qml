import QtQuick
import Felt

Icon {
    texture: "ic_expand_less_white_3x"
    Accessible.name: Texts.get("Access_ShowLess", Texts.revision)
}
