import QtQuick

Icon {
    texture: "ic_search_white_3x"
    Accessible.name: "Search"
}
