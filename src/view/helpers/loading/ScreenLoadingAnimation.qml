import QtQuick
import Felt

// The spinner shown while a screen is being built; it lets touches through.
// Plain Qt Quick items: it shows before the first screen, ahead of the controls library.
Item {
    id: spinnerItem
    property string tag: ""
    function isMe(otherTag) { return otherTag === tag }
    implicitWidth: 64
    implicitHeight: 64
    enabled: false
    Item {
        id: spinner
        anchors.fill: parent
        RotationAnimator on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: spinnerItem.visible }
        Repeater {
            model: 8
            Rectangle {
                required property int index
                width: 8; height: 8; radius: 4
                color: Theme.yellow
                opacity: 0.25 + index / 10
                x: spinner.width / 2 - 4 + Math.cos(index * Math.PI / 4) * (spinner.width / 2 - 8)
                y: spinner.height / 2 - 4 + Math.sin(index * Math.PI / 4) * (spinner.height / 2 - 8)
            }
        }
    }
}
