import QtQuick
import Felt

Icon {
    texture: "medal"
    color: Theme.yellow
    Accessible.name: "Medal"
}
