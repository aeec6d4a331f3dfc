import QtQuick
import Felt

Icon {
    texture: "ic_more_vert_white_3x"
    Accessible.name: Texts.get("Access_MoreOptions", Texts.revision)
}
