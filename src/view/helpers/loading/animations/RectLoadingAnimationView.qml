import QtQuick
import Felt

// The indeterminate progress bar. The block is moved by animators the scene
// graph runs (a slow pass, then a fast one), started each time the bar is
// shown and stopped while it is hidden, so a hidden bar costs nothing.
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
        running: false
    }
    Rectangle {
        id: block
        objectName: "loadingBlock"
        x: -motion.blockWidth
        width: motion.blockWidth
        height: bar.height
        color: Theme.yellow
    }
    SequentialAnimation {
        running: bar.visible && bar.width > 0
        loops: Animation.Infinite
        XAnimator { target: block; from: -motion.blockWidth; to: bar.width; duration: motion.slowPassMs }
        XAnimator { target: block; from: -motion.blockWidth; to: bar.width; duration: motion.fastPassMs }
    }
}
