import QtQuick
import Felt

// A back link: chevron and label; a completed touch raises triggered().
Item {
    id: link
    property color color: Theme.defaultTextColor
    property alias label: label
    signal triggered()
    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(28, row.implicitHeight)
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        ChevronLeftIcon { width: 28; height: 28; color: link.color }
        LabelHelper { id: label; anchors.verticalCenter: parent.verticalCenter; color: link.color; size: 14 }
    }
    TouchArea {
        preventStealing: true
        onReleased: link.triggered()
    }
}
