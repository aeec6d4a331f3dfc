import QtQuick
import Felt

Icon {
    texture: "ic_person_add_white_3x"
    Accessible.name: "AddAccount"
}
