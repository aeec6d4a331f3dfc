import QtQuick
import Felt

// A row of the hub's lists: its texts side by side (server texts shown plain)
// and a chevron; a tap opens what the row names.
Rectangle {
    id: row
    property var cells: []          // [{ text, width (share of the row) }]
    property string accessibleName: ""
    signal tapped()
    height: 50
    color: area.pressed ? "#2A2D36" : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: row.accessibleName
    Accessible.onPressAction: row.tapped()
    Row {
        // Anchored, so a right-to-left language puts the chevron on the other side.
        anchors.left: parent.left; anchors.leftMargin: 12
        anchors.right: chevron.left
        height: parent.height
        spacing: 6
        Repeater {
            model: row.cells
            // Each text names something of the row: it takes two lines, then
            // a smaller size, before it is cut; it breaks only between words.
            // The row's height bounds the lines: a line count would stop the size from fitting.
            LabelHelper {
                required property var modelData
                required property int index
                width: (row.width - 44 - 6 * (row.cells.length - 1)) * modelData.width
                height: row.height
                topPadding: 3; bottomPadding: 3
                text: modelData.text
                size: 13
                color: index === 0 ? "#9EA3AD" : "#EEEEEE"
                identifies: true
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 10
                elide: Text.ElideRight
                horizontalAlign: "left"
            }
        }
    }
    ChevronRightIcon { decorative: true; id: chevron; anchors.right: parent.right; anchors.rightMargin: 6; width: 26; height: parent.height; color: "#9EA3AD" }
    Rectangle { anchors.bottom: parent.bottom; x: 10; width: parent.width - 20; height: 1; color: "#2A2D36" }
    MouseArea { id: area; anchors.fill: parent; onClicked: row.tapped() }
}
