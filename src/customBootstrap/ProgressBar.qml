import QtQuick

// The splash's progress bar: a dark rounded track and a light bar scaled by ratio.
Item {
    id: bar
    property real ratio: 0
    readonly property real p: height * 0.2
    Rectangle { anchors.fill: parent; radius: bar.p; color: Qt.rgba(0, 0, 0, 0.5) }
    Rectangle {
        x: bar.p; y: bar.p
        height: bar.height - 2 * bar.p
        width: (bar.width - 2 * bar.p) * Math.max(0, Math.min(1, bar.ratio))
        gradient: Gradient {
            GradientStop { position: 0; color: "#EEEEEE" }
            GradientStop { position: 1; color: "#AAAAAA" }
        }
    }
}
