import QtQuick

// The table drawn by us: a dark wooden rail, a padded bumper and green cloth
// lit from the centre, with a thin betting line.
Item {
    id: feltItem
    Rectangle {
        id: rail
        anchors.fill: parent
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#4A2E1C" }
            GradientStop { position: 0.5; color: "#2C1A10" }
            GradientStop { position: 1; color: "#1A0F09" }
        }
        border.color: "#120A05"
        border.width: 2
    }
    Rectangle {
        id: bumper
        anchors.fill: parent
        anchors.margins: 14
        radius: height / 2
        color: "#16181C"
        border.color: "#3A3F48"
        border.width: 1.5
    }
    Rectangle {
        id: cloth
        anchors.fill: parent
        anchors.margins: 24
        radius: height / 2
        clip: true
        color: "#0E5A3C"
        Rectangle {
            // light falling on the middle of the cloth
            anchors.centerIn: parent
            width: parent.width * 1.1; height: parent.height * 1.35
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: "#0B4A31" }
                GradientStop { position: 0.5; color: "#1A8A5C" }
                GradientStop { position: 1; color: "#0B4A31" }
            }
            opacity: 0.85
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 46
            radius: height / 2
            color: "transparent"
            border.color: "#7FD1A8"
            border.width: 1.2
            opacity: 0.28
        }
    }
}
