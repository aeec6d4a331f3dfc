import QtQuick
import QtQuick.Window
import FeltStart

// The window is the stage: screens and pop-ups lay themselves out to its size,
// in either orientation. On a desktop it opens landscape on its first run and
// where it was left after that, and may be resized to any size, a phone's
// included; on a device it is the screen.
// The splash shows while the assets load, then the root container.
Window {
    id: window
    x: WindowPlacement.startGeometry.x
    y: WindowPlacement.startGeometry.y
    width: WindowPlacement.startGeometry.width
    height: WindowPlacement.startGeometry.height
    visible: true
    title: "felt"
    color: "black"

    CustomBootstrap {
        id: bootstrap
        onAssetsLoaded: rootLoader.active = true
    }

    Item {
        id: stage
        // The window's size, not its content item's: that one stays 0 x 0 until the
        // platform's first resize arrives, after the first screen is built.
        width: window.width
        height: window.height
        // A focus scope: without its focus no screen inside gets the keys.
        Loader {
            id: rootLoader
            anchors.fill: parent
            focus: true
            active: false
            source: "VeskBriselView.qml"
            onLoaded: window.removeSplash()
        }
    }

    // The splash: the background, the logo and the bar exist only until the root's
    // first frame, which is the language chooser's. They go the moment the root is
    // made, so that frame shows the chooser (the latest the splash may stay is
    // 150 ms after the root exists).
    Loader {
        id: splash
        objectName: "splash"
        anchors.fill: parent
        active: false
        source: "qrc:/qt/qml/Felt/view/Splash.qml"
        onLoaded: item.ratio = Qt.binding(function() { return bootstrap.ratio })
    }
    function removeSplash() {
        splash.active = false
        // What the first screen doesn't need waits for its frame to be on screen.
        window.frameSwapped.connect(firstFrameOnce)
    }
    function firstFrameOnce() {
        window.frameSwapped.disconnect(firstFrameOnce)
        bootstrap.firstFrameShown()
    }

    Component.onCompleted: {
        Stage.window = window
        if (WindowPlacement.isDevice)
            window.showFullScreen()
        else
            WindowPlacement.remember(window)
        bootstrap.contextCreated(Screen.devicePixelRatio)
        // With nothing to load the root is already up, and no splash is made.
        if (!rootLoader.active)
            splash.active = true
    }
}
