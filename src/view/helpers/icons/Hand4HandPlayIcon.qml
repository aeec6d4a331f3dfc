import QtQuick
import Felt

Icon {
    texture: "ic_repeat_one_white_3x"
    color: "#6B7A13"
    Accessible.name: Texts.get("Access_HandForHand", Texts.revision)
}
