import QtQuick
import Felt

Icon {
    texture: "ic_close_white_3x"
    Accessible.name: Texts.get("Access_Close", Texts.revision)
}
