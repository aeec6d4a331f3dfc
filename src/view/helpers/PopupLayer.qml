import QtQuick
import FeltStart

// Put on top of the scene; dialogs, alerts, bubbles and spinners live here.
Item {
    id: layer
    anchors.fill: parent
    z: 1000
    Component.onCompleted: PopupManager.layer = layer
    Component.onDestruction: if (PopupManager.layer === layer) PopupManager.layer = null
}
