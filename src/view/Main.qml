import QtQuick
import QtQuick.Window
import Felt

// The window: a phone-shaped stage scaled to fit, the splash while the assets
// load, then the root container.
Window {
    id: window
    width: 405
    height: 720
    visible: true
    title: "felt"
    color: "black"

    readonly property real designWidth: 360
    readonly property real designHeight: 640
    readonly property real stageScale: Math.min(width / designWidth, height / designHeight)

    CustomBootstrap {
        id: bootstrap
        onAssetsLoaded: rootLoader.active = true
    }

    Item {
        id: stage
        width: window.designWidth
        height: window.designHeight
        scale: window.stageScale
        transformOrigin: Item.TopLeft
        x: (window.width - width * scale) / 2
        y: (window.height - height * scale) / 2
        clip: true
        Loader {
            id: rootLoader
            anchors.fill: parent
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
        sourceComponent: Rectangle {
            color: "#262828"
            SplashLogo {
                id: splashImage
                height: window.height / 2
                width: height
                x: (window.width - width) / 2
                y: (window.height - height) / 2 - 40
            }
            ProgressBar {
                width: splashImage.width * 2 > window.width ? window.width * 0.8 : splashImage.width * 2
                height: splashImage.height / 8 > 14 ? 14 : splashImage.height / 8
                x: (window.width - width) / 2
                y: splashImage.y + splashImage.height + 30
                ratio: bootstrap.ratio
            }
        }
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

    Component.onCompleted: bootstrap.contextCreated(Screen.devicePixelRatio)
}
