import QtQuick
import QtQuick.Controls.Basic
import Felt

// One content group: a scrolling column shown while the frame's state is its name.
Flickable {
    id: group
    property QtObject frame: null
    default property alias content: column.data
    anchors.fill: parent
    visible: frame && frame.currentStateVesk === objectName
    enabled: visible
    contentWidth: width
    contentHeight: column.height + 24
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    Column {
        id: column
        y: 12
        width: Math.min(group.width - 24, Theme.readableWidth); x: (group.width - width) / 2
        spacing: 12
    }
}
