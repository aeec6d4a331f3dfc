import QtQuick
import Felt

// A fixed-size gap; -1 leaves that side unset. Takes no touches.
Item {
    property real spacerWidth: -1
    property real spacerHeight: -1
    implicitWidth: spacerWidth < 0 ? 0 : spacerWidth
    implicitHeight: spacerHeight < 0 ? 0 : spacerHeight
    enabled: false
}
