import QtQuick
import Felt

Icon {
    texture: "ic_arrow_back_white_3x"
    Accessible.name: Texts.get("Back", Texts.revision)
}
