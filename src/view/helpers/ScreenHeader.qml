import QtQuick
import Felt

// The header bar of a panel screen: menu control, title, and optional icons.
Rectangle {
    id: header
    property string title: ""
    property bool hasClose: false
    signal closeClicked()
    width: parent ? parent.width : 360
    height: 48
    color: "#282A32"
    Row {
        anchors.fill: parent
        anchors.margins: 5
        spacing: 5
        MenuControlView { id: menu; height: parent.height }
        ScheduledUpdateWidgetView { id: shutdownWidget; height: parent.height }
        TitleLabel {
            width: parent.width - menu.width - (shutdownWidget.visible ? shutdownWidget.width + 5 : 0)
                   - (header.hasClose ? 44 : 24) - 10
            height: parent.height
            text: header.title
            size: 14
            color: "#EEEEEE"
        }
        CloseXIcon {
            visible: header.hasClose
            width: 38; height: parent.height
            onTriggered: header.closeClicked()
        }
    }
}
