import QtQuick
import Felt

Icon {
    texture: "ic_settings_white_3x"
    Accessible.name: Texts.get("Settings", Texts.revision)
}
