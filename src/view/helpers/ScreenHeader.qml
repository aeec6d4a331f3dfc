import QtQuick
import Felt

// The standard header of a screen: the menu control, the scheduled-update notice
// (or, on the report screens, a 24-px spacer), the title in the free width, and
// the refresh and close icons the screen asks for; every icon is named in the
// shown language.
Rectangle {
    id: header
    property string title: ""
    property bool hasRefresh: false
    property bool hasClose: true
    property bool hasScheduledUpdate: true
    property bool hasSpacer: false
    // What a screen shows in the header's line between the title and the icons.
    property Component trailing: null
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
            // The widget's own visibility follows the loader's: the status decides.
            visible: active && item !== null && item.scheduled
            sourceComponent: ScheduledUpdateWidgetView { objectName: "shutdownWidget"; height: shutdownWidget.height }
        }
        TitleLabel {
            objectName: "titleLabel"
            width: row.width - menu.width - row.spacing
                   - (spacer.visible ? spacer.width + row.spacing : 0)
                   - (shutdownWidget.visible ? shutdownWidget.width + row.spacing : 0)
                   - (slot.visible ? slot.width + row.spacing : 0)
                   - (refresh.visible ? refresh.width + row.spacing : 0)
                   - (closeX.visible ? closeX.width + row.spacing : 0)
            height: parent.height
            text: header.title
            size: 14
            color: "#EEEEEE"
        }
        Loader {
            id: slot
            sourceComponent: header.trailing
            visible: item !== null
            height: parent.height
        }
        RefreshIcon {
            id: refresh
            objectName: "refreshIcon"
            visible: header.hasRefresh
            width: 38; height: parent.height
            Accessible.name: Texts.get("Refresh", header.rev)
            onTriggered: header.refreshClicked()
        }
        CloseXIcon {
            id: closeX
            objectName: "closeIcon"
            visible: header.hasClose
            width: 38; height: parent.height
            Accessible.name: Texts.get("Close", header.rev)
            onTriggered: header.closeClicked()
        }
    }
}
