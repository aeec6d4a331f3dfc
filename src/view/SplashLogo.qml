import QtQuick
import Felt

// The client's mark: four suits on a felt disc and the name below.
Item {
    id: logo
    implicitWidth: 200
    implicitHeight: 200
    Rectangle {
        id: disc
        width: Math.min(logo.width, logo.height) * 0.78
        height: width
        radius: width / 2
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        gradient: Gradient {
            GradientStop { position: 0; color: "#1B7A55" }
            GradientStop { position: 1; color: "#0B3D2E" }
        }
        border.color: Theme.yellow
        border.width: Math.max(2, width * 0.025)
        Grid {
            anchors.centerIn: parent
            columns: 2
            spacing: disc.width * 0.04
            Repeater {
                model: [["\u2660", "#F4F4F4"], ["\u2665", "#E53935"], ["\u2666", "#E53935"], ["\u2663", "#F4F4F4"]]
                Text {
                    required property var modelData
                    text: modelData[0]
                    color: modelData[1]
                    font.pixelSize: disc.width * 0.26
                    horizontalAlignment: Text.AlignHCenter
                    width: disc.width * 0.3
                }
            }
        }
    }
    Text {
        anchors.top: disc.bottom
        anchors.topMargin: logo.height * 0.03
        anchors.horizontalCenter: parent.horizontalCenter
        text: "felt"
        color: Theme.yellow
        font.family: Theme.fontFamily
        font.pixelSize: logo.height * 0.16
        font.bold: true
        font.letterSpacing: 4
    }
}
