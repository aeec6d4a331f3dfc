import QtQuick
import Felt

// A help icon that calls back, and a caption.
Row {
    id: row
    property var title: null
    property var callback: null
    property int size: 14
    property bool bold: false
    property color color: Theme.defaultTextColor
    property alias helpIcon: helpIcon
    spacing: 6
    height: 32
    HelpIcon {
        id: helpIcon
        width: 28; height: 28
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.yellow
        onTriggered: if (typeof row.callback === "function") row.callback()
    }
    LabelHelper {
        anchors.verticalCenter: parent.verticalCenter
        text: row.title === null ? "" : row.title
        size: row.size; bold: row.bold; color: row.color
    }
}
