import QtQuick
import Felt

// A frame of four strips with an optional fill.
Item {
    id: skin
    property color borderColor: "black"
    property real borderSize: 1
    property bool isDrawBackground: false
    property color backgroundColor: "black"
    Rectangle { anchors.fill: parent; visible: skin.isDrawBackground; color: skin.backgroundColor }
    Rectangle { x: 0; y: 0; width: skin.width; height: skin.borderSize; color: skin.borderColor }
    Rectangle { x: 0; y: skin.height - skin.borderSize; width: skin.width; height: skin.borderSize; color: skin.borderColor }
    Rectangle { x: 0; y: 0; width: skin.borderSize; height: skin.height; color: skin.borderColor }
    Rectangle { x: skin.width - skin.borderSize; y: 0; width: skin.borderSize; height: skin.height - skin.borderSize; color: skin.borderColor }
}
