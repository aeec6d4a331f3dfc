import QtQuick
import Felt

Icon {
    texture: "ic_backup_white_3x"
    Accessible.name: Texts.get("Access_Save", Texts.revision)
}
