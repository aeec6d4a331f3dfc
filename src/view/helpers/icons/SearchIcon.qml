import QtQuick
import Felt

Icon {
    texture: "ic_search_white_3x"
    Accessible.name: Texts.get("Access_Search", Texts.revision)
}
