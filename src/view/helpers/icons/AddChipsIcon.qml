import QtQuick

Icon {
    texture: "addChipsIcon"
    color: Theme.yellow
    Accessible.name: "AddChips"
}
