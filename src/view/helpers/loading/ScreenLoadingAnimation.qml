import QtQuick
import Felt
import QtQuick.Controls.Basic

// The spinner shown while a screen is being built; it lets touches through.
Item {
    id: spinnerItem
    property string tag: ""
    function isMe(otherTag) { return otherTag === tag }
    implicitWidth: 64
    implicitHeight: 64
    enabled: false
    BusyIndicator {
        id: spinner
        anchors.fill: parent
        running: true
        contentItem: Item {
            RotationAnimator on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: spinner.running }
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
}
