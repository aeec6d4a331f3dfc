import QtQuick
import Felt

// The header of the hub's screens: menu, scheduled-update notice, title, and the
// refresh and close icons; every icon is named in the shown language.
Rectangle {
    id: header
    property string title: ""
    property bool hasRefresh: false
    property bool hasShutdownWidget: true
    signal refreshClicked()
    signal closeClicked()
    readonly property int rev: Texts.revision
    width: parent ? parent.width : 360
    height: 48
    color: "#282A32"
    z: 2
    Row {
        anchors.fill: parent
        anchors.margins: 5
        spacing: 5
        MenuControlView { id: menu; height: parent.height; Accessible.name: Texts.get("Menu", header.rev) }
        Loader {
            id: shutdownWidget
            active: header.hasShutdownWidget
            height: parent.height
            visible: active && item && item.visible
            sourceComponent: ScheduledUpdateWidgetView { height: shutdownWidget.height }
        }
        TitleLabel {
            objectName: "titleLabel"
            width: parent.width - menu.width - (shutdownWidget.visible ? shutdownWidget.width + 5 : 0)
                   - (header.hasRefresh ? 43 : 0) - 43 - 10
            height: parent.height
            text: header.title
            size: 14
            color: "#EEEEEE"
        }
        RefreshIcon {
            objectName: "refreshIcon"
            visible: header.hasRefresh
            width: 38; height: parent.height
            Accessible.name: Texts.get("Refresh", header.rev)
            onTriggered: header.refreshClicked()
        }
        CloseXIcon {
            objectName: "closeIcon"
            width: 38; height: parent.height
            Accessible.name: Texts.get("Close", header.rev)
            onTriggered: header.closeClicked()
        }
    }
}
