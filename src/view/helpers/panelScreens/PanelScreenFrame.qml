import QtQuick
import Felt
import FeltScreens

// The frame every report and league screen is written in: the header, the
// loading group and the screen's content groups, one shown at a time by the
// logic's state (an item's objectName is its state), and the footer tab bar
// of the screens that have tabs.
ScreenBase {
    id: frame
    readonly property PanelScreen panel: logic
    property alias header: header
    property bool hasRefresh: true
    property bool hasSpacer: true
    property bool hasScheduledUpdate: false
    default property alias groups: content.data
    readonly property string shownState: panel ? panel.currentStateVesk : ""
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: panel.onBackButton()
    Keys.onEscapePressed: panel.onBackButton()
    Keys.onMenuPressed: panel.onMenuButton()
    Keys.onPressed: function(event) { if (event.key === Qt.Key_Search) { panel.onSearchButton(); event.accepted = true } }

    ScreenHeader {
        id: header
        title: frame.rev >= 0 && frame.panel ? frame.panel.title : ""
        hasRefresh: frame.hasRefresh
        hasSpacer: frame.hasSpacer
        hasScheduledUpdate: frame.hasScheduledUpdate
        onRefreshClicked: frame.panel.refreshIcon_onClick()
        onCloseClicked: frame.panel.closeIcon_onClick()
    }
    Item {
        id: content
        anchors.top: header.bottom
        anchors.bottom: tabBar.visible ? tabBar.top : parent.bottom
        width: parent.width
        function apply() {
            for (var i = 0; i < children.length; ++i) {
                var g = children[i]
                if (g.objectName === "")
                    continue
                // Not from g.visible: a reply may come while the screen is hidden.
                g.visible = g.objectName === frame.shownState
                g.enabled = g.objectName === frame.shownState
            }
        }
        onChildrenChanged: apply()
        Connections { target: frame; function onShownStateChanged() { content.apply() } }
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; width: Math.min(parent.width, 300) }
    }

    Rectangle {
        id: tabBar
        objectName: "tabBar"
        visible: frame.panel ? frame.panel.footerShown : false
        anchors.bottom: parent.bottom
        width: parent.width; height: 44
        color: "#0A1F17"
        Rectangle { width: parent.width; height: 1; color: "#2F6B55" }
        Row {
            anchors.fill: parent
            Repeater {
                model: frame.panel ? frame.panel.tabLabels : []
                Item {
                    id: tab
                    required property string modelData
                    required property int index
                    readonly property bool selected: index === frame.panel.tabBar_savedSelectedIndex
                    objectName: "tab_" + modelData
                    width: tabBar.width / Math.max(1, frame.panel.tabLabels.length); height: tabBar.height
                    Accessible.name: modelData
                    Accessible.role: Accessible.PageTab
                    Accessible.onPressAction: frame.panel.tabBar_changeHandler(index)
                    Rectangle { anchors.top: parent.top; anchors.horizontalCenter: parent.horizontalCenter; width: parent.width - 12; height: 3; radius: 1; color: tab.selected ? Theme.yellow : "transparent" }
                    LabelHelper { anchors.centerIn: parent; text: tab.modelData; size: 14; bold: tab.selected; color: tab.selected ? Theme.yellow : "#B8BBC4" }
                    TapHandler { onTapped: frame.panel.tabBar_changeHandler(tab.index) }
                }
            }
        }
    }
}
