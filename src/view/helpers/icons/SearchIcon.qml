import QtQuick
import Felt

Icon {
    texture: "ic_search_white_3x"
    Accessible.name: "Search"
}
