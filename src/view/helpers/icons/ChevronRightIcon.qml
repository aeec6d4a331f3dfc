import QtQuick
import Felt

Icon {
    texture: "ic_chevron_right_white_3x"
    Accessible.name: "ChevronRight"
}
