import QtQuick
import Felt

Icon {
    texture: "ic_home_white_3x"
    Accessible.name: Texts.get("Home", Texts.revision)
}
