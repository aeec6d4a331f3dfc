import QtQuick
import Felt

Icon {
    texture: "ic_help_white_3x"
    Accessible.name: Texts.get("Access_Help", Texts.revision)
}
