import QtQuick
import Felt
import FeltScreens

// The indeterminate progress bar. The block steps on the app's frame clock
// (a slow pass, then a fast one) while the bar is shown and holds no frame
// handler while it is hidden. Animators would ask for frames as fast as the
// window can draw them; the frame clock keeps to the display's rate.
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
        id: block
        objectName: "loadingBlock"
        x: motion.blockX
        width: motion.blockWidth
        height: bar.height
        color: Theme.yellow
    }
}
