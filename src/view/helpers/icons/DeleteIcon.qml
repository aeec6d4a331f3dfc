import QtQuick
import Felt

Icon {
    texture: "ic_delete_white_3x"
    Accessible.name: Texts.get("Access_Delete", Texts.revision)
}
