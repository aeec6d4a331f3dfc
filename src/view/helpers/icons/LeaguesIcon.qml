import QtQuick
import Felt

Icon {
    texture: "ic_poll_white_3x"
    Accessible.name: Texts.get("Leagues", Texts.revision)
}
