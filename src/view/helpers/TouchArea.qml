import QtQuick

// The touch of a control: its whole box, and never less than the 40 x 40 a
// finger needs, so a small label or icon takes taps past its own edges.
MouseArea {
    readonly property real minimumSide: 40
    anchors.centerIn: parent
    width: parent ? Math.max(parent.width, minimumSide) : minimumSide
    height: parent ? Math.max(parent.height, minimumSide) : minimumSide
}
