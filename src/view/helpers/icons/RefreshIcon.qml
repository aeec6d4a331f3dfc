import QtQuick
import Felt

Icon {
    texture: "ic_refresh_white_3x"
    Accessible.name: "Refresh"
}
