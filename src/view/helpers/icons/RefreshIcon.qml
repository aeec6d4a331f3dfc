import QtQuick
import Felt

Icon {
    texture: "ic_refresh_white_3x"
    Accessible.name: Texts.get("Access_Refresh", Texts.revision)
}
