import QtQuick
import Felt

Icon {
    texture: "ic_expand_more_white_3x"
    Accessible.name: Texts.get("Access_ShowMore", Texts.revision)
}
