import QtQuick
import Felt

// The splash while the assets load: the background, the logo and the bar with
// the loaded share. Its own file: a start with nothing to load never loads it.
Rectangle {
    id: splashView
    property real ratio: 0
    color: "#262828"
    SplashLogo {
        id: splashImage
        height: splashView.height / 2
        width: height
        x: (splashView.width - width) / 2
        y: (splashView.height - height) / 2 - 40
    }
    ProgressBar {
        width: splashImage.width * 2 > splashView.width ? splashView.width * 0.8 : splashImage.width * 2
        height: splashImage.height / 8 > 14 ? 14 : splashImage.height / 8
        x: (splashView.width - width) / 2
        y: splashImage.y + splashImage.height + 30
        ratio: splashView.ratio
    }
}
