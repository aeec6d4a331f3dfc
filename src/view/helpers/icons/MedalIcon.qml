import QtQuick

Icon {
    texture: "medal"
    color: Theme.yellow
    Accessible.name: "Medal"
}
