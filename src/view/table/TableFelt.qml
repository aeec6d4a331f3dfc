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
        gradient: Gradient {
            GradientStop { position: 0; color: "#0C4F35" }
            GradientStop { position: 0.45; color: "#17845A" }
            GradientStop { position: 0.6; color: "#157A53" }
            GradientStop { position: 1; color: "#0A432D" }
        }
        border.color: "#06301F"
        border.width: 2
        Rectangle {
            // the betting line
            anchors.fill: parent
            anchors.margins: 40
            radius: height / 2
            color: "transparent"
            border.color: "#9FE3C1"
            border.width: 1.2
            opacity: 0.25
        }
    }
}
