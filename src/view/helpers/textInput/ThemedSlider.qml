import QtQuick
import QtQuick.Controls.Basic
import Felt

// The theme's slider: a dark track filled in gold up to a gold handle.
Slider {
    id: control
    height: 36 // a finger's room above and below the track
    background: Rectangle {
        x: control.leftPadding; y: control.topPadding + control.availableHeight / 2 - height / 2
        width: control.availableWidth; height: 4; radius: 2; color: "#444444"
        Rectangle {
            x: control.mirrored ? parent.width - width : 0
            width: control.position * parent.width; height: parent.height; radius: 2; color: Theme.yellow
        }
    }
    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: 20; height: 20; radius: 10; color: control.pressed ? "#FFE082" : Theme.yellow
    }
}
