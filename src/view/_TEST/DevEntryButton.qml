import QtQuick
import Felt
import FeltDev

// The way into the developer screen, in builds that have one.
FormattedButton {
    objectName: "debugScreenButton"
    primary: false
    size: 12
    text: "Debug Screen"
    Accessible.name: "Open the developer screen"
    onClicked: DevTools.openDebugScreen()
}
