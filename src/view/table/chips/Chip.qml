import QtQuick

// One chip seen slightly from above: a coloured rim with white edge marks and
// a lighter inlay.
Item {
    id: chip
    property color color: "#F2C21B"
    Rectangle {
        // the side of the chip
        y: chip.height * 0.22
        width: chip.width; height: chip.height * 0.78
        radius: height / 2
        color: Qt.darker(chip.color, 1.6)
    }
    Rectangle {
        id: face
        width: chip.width; height: chip.height * 0.78
        radius: height / 2
        color: chip.color
        border.color: Qt.darker(chip.color, 1.35)
        border.width: 0.6
        Repeater {
            model: 6
            Rectangle {
                readonly property real a: index * Math.PI / 3
                width: face.width * 0.16; height: face.height * 0.2
                radius: 1
                x: face.width / 2 + Math.cos(a) * face.width * 0.39 - width / 2
                y: face.height / 2 + Math.sin(a) * face.height * 0.36 - height / 2
                color: "#F4F4F0"
                opacity: 0.9
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.56; height: parent.height * 0.52
            radius: height / 2
            color: Qt.lighter(chip.color, 1.25)
            border.color: "#F4F4F0"
            border.width: 0.7
        }
    }
}
