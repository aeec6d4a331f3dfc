import QtQuick
import Felt

Icon {
    mirrorsWithLayout: true
    texture: "ic_chevron_left_white_3x"
    Accessible.name: Texts.get("Access_Previous", Texts.revision)
}
