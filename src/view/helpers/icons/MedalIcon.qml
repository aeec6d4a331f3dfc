import QtQuick
import Felt

Icon {
    texture: "medal"
    color: Theme.yellow
    Accessible.name: Texts.get("Access_Ranked", Texts.revision)
}
