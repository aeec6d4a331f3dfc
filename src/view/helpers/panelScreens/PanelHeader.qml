import QtQuick
import Felt

// The header bar of a report or league screen: menu control, an optional 24-px
// spacer (or the scheduled-update notice), the title, and the refresh and close
// icons; every icon is named in the shown language.
Rectangle {
    id: header
    property string title: ""
    property bool hasRefresh: true
    property bool hasSpacer: true
    property bool hasScheduledUpdate: false
    signal refreshClicked()
    signal closeClicked()
    readonly property int rev: Texts.revision
    width: parent ? parent.width : 360
    height: 48
    color: "#282A32"
    z: 2
    Row {
        id: row
        anchors.fill: parent
        anchors.margins: 5
        spacing: 5
        MenuControlView { id: menu; height: parent.height }
        Item {
            id: spacer
            visible: header.hasSpacer && !header.hasScheduledUpdate
            width: 24; height: parent.height
        }
        Loader {
            id: shutdownWidget
            active: header.hasScheduledUpdate
            height: parent.height
            visible: active && item && item.visible
            sourceComponent: ScheduledUpdateWidgetView { height: shutdownWidget.height }
        }
        TitleLabel {
            objectName: "titleLabel"
            width: row.width - menu.width - (spacer.visible ? spacer.width + row.spacing : 0)
                   - (shutdownWidget.visible ? shutdownWidget.width + row.spacing : 0)
                   - (header.hasRefresh ? 38 + row.spacing : 0) - 38 - 2 * row.spacing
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
