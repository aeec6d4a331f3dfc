import QtQuick
import Felt

// A request's state on its solid colour.
Rectangle {
    id: badge
    property alias text: label.text
    property color badgeColor: "transparent"
    color: badgeColor
    radius: 4
    LabelHelper { id: label; anchors.fill: parent; anchors.margins: 3; size: 12; bold: true; color: "#FFFFFF"; elide: Text.ElideRight }
}
