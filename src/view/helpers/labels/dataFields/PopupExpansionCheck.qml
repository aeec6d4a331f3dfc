import QtQuick
import Felt

// A help icon that calls back, and a check box with its caption.
Row {
    id: row
    property var label: null
    property var callback: null
    property real size: 12
    property color color: Theme.defaultTextColor
    property bool bold: false
    property string font: Theme.fontFamily
    property alias isSelected: checkInput.checked
    property alias helpIcon: helpIcon
    property alias checkInput: checkInput
    spacing: 6
    height: 36
    HelpIcon {
        id: helpIcon
        width: 28; height: 28
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.yellow
        onTriggered: if (typeof row.callback === "function") row.callback()
    }
    FormattedCheck {
        id: checkInput
        anchors.verticalCenter: parent.verticalCenter
        text: row.label === null ? "" : row.label
        size: row.size; color: row.color; bold: row.bold; fontFamily: row.font
    }
}
