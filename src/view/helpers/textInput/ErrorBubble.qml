import QtQuick
import Felt
import QtQuick.Shapes

// The text bubble pointing at a field with an error. It takes no touches,
// so whatever lies under it stays usable, and no key closes it.
Item {
    id: bubble
    property string text: ""
    // Where it sits next to its field: "above", "below", "left" or "right".
    property string side: "above"
    readonly property bool pointsDown: side === "above"
    enabled: false
    width: Math.min(260, label.implicitWidth + 20)
    height: label.implicitHeight + 14 + 7
    Rectangle {
        id: body
        y: bubble.pointsDown ? 0 : 7
        width: parent.width
        height: parent.height - 7
        radius: 6
        color: "#C62828"
        border.color: "#EF9A9A"
        border.width: 1
    }
    Shape {
        visible: bubble.side === "above" || bubble.side === "below"
        x: 16; y: bubble.pointsDown ? body.height - 1 : 0
        width: 14; height: 8
        ShapePath {
            strokeWidth: -1
            fillColor: "#C62828"
            startX: 0; startY: bubble.pointsDown ? 0 : 8
            PathLine { x: 14; y: bubble.pointsDown ? 0 : 8 }
            PathLine { x: 7; y: bubble.pointsDown ? 8 : 0 }
            PathLine { x: 0; y: bubble.pointsDown ? 0 : 8 }
        }
    }
    LabelHelper {
        id: label
        x: 10; y: body.y + 7
        width: Math.min(240, implicitWidth)
        text: bubble.text
        color: "white"
        size: 12
        wrapMode: Text.WordWrap
        horizontalAlign: "left"
    }
}
