import QtQuick
import Felt

Icon {
    mirrorsWithLayout: true
    texture: "ic_chevron_right_white_3x"
    Accessible.name: Texts.get("Access_Next", Texts.revision)
}
