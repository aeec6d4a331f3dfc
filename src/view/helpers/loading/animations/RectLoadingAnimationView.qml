import QtQuick
import Felt

// The indeterminate progress bar.
Rectangle {
    id: bar
    implicitWidth: 200
    implicitHeight: 6
    color: "#444444"
    clip: true
    enabled: false
    property alias motion: motion
    RectLoadingAnimation {
        id: motion
        barWidth: bar.width
        running: bar.visible
    }
    Rectangle {
        x: motion.blockX
        width: motion.blockWidth
        height: bar.height
        color: Theme.yellow
    }
}
