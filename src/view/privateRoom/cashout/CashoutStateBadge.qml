import QtQuick
import Felt

// A request's state on its solid colour. A host's edit names both amounts: a
// long state takes two lines rather than lose them.
Rectangle {
    id: badge
    property alias text: label.text
    property color badgeColor: "transparent"
    color: badgeColor
    radius: 4
    implicitHeight: label.implicitHeight + 6
    LabelHelper {
        id: label
        x: 3; width: parent.width - 6
        anchors.verticalCenter: parent.verticalCenter
        size: 12; bold: true; color: "#FFFFFF"
        identifies: true
        fitsWords: true
    }
}
