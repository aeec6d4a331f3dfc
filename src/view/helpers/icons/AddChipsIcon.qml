import QtQuick
import Felt

Icon {
    texture: "addChipsIcon"
    color: Theme.yellow
    Accessible.name: Texts.get("AddChips", Texts.revision)
}
