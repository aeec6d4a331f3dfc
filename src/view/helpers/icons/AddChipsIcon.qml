import QtQuick
import Felt

Icon {
    texture: "addChipsIcon"
    color: Theme.yellow
    Accessible.name: "AddChips"
}
