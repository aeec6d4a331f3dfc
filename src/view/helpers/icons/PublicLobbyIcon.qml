import QtQuick
import Felt

Icon {
    texture: "ic_apps_white_3x"
    Accessible.name: Texts.get("PublicLobby", Texts.revision)
}
