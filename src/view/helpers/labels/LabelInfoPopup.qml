import QtQuick
import Felt

// A help icon and a caption; the icon shows the message in an alert.
Row {
    id: row
    property string text: ""
    property real size: 12
    property color color: Theme.defaultTextColor
    property bool bold: false
    property string font: Theme.fontFamily
    property string message: ""
    property string title: ""
    property alias helpIcon: helpIcon
    spacing: 6
    HelpIcon {
        id: helpIcon
        width: 24; height: 24
        anchors.verticalCenter: parent.verticalCenter
        onTriggered: UIHelper.showAlert(row.message, row.title)
    }
    LabelHelper {
        anchors.verticalCenter: parent.verticalCenter
        text: row.text; size: row.size; color: row.color; bold: row.bold; fontFamily: row.font
    }
}
