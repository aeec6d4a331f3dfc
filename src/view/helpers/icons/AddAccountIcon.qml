import QtQuick
import Felt

Icon {
    texture: "ic_person_add_white_3x"
    Accessible.name: Texts.get("Access_AddPlayer", Texts.revision)
}
