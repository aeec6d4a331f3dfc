import QtQuick
import QtQuick.Window
import Felt

// The window is the stage: screens and pop-ups lay themselves out to its size,
// in either orientation. On a desktop it opens at a phone's size and may be
// resized (or turned, by swapping its sides); on a device it is the screen.
// The splash shows while the assets load, then the root container.
Window {
    id: window
    width: 360
    height: 640
    visible: true
    title: "felt"
    color: "black"

    CustomBootstrap {
        id: bootstrap
        onAssetsLoaded: rootLoader.active = true
    }

    Item {
        id: stage
        anchors.fill: parent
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
        source: "Splash.qml"
        onLoaded: item.ratio = Qt.binding(function() { return bootstrap.ratio })
    }
    function removeSplash() {
        if (!splash.active)
            return
        splash.active = false
        // The collection waits for the chooser's frame to be on screen.
        window.frameSwapped.connect(collectOnce)
    }
    function collectOnce() {
        window.frameSwapped.disconnect(collectOnce)
        bootstrap.firstFrameShown()
        gc()
    }

    Component.onCompleted: {
        Stage.window = window
        if (Qt.platform.os === "android" || Qt.platform.os === "ios")
            window.showFullScreen()
        bootstrap.contextCreated(Screen.devicePixelRatio)
        // With nothing to load the root is already up, and no splash is made.
        if (!rootLoader.active)
            splash.active = true
    }
}
