import QtQuick
import Felt

// The footer tabs: each shows its translation, the frame decides by its index.
Rectangle {
    id: bar
    property QtObject frame: null
    width: parent ? parent.width : 360
    // Lower on a phone held sideways, where the lists need the height.
    height: !Stage.isTablet && !Stage.isPortrait ? 44 : 54
    color: "#0D1014"
    Rectangle { width: parent.width; height: 1; color: "#2A2F3A" }
    TabWidths { id: tabWidths; labels: bar.frame ? bar.frame.tabData.map(t => t.tag) : []; available: bar.width; size: 13 }
    Row {
        anchors.fill: parent
        Repeater {
            model: bar.frame ? bar.frame.tabData : []
            delegate: Item {
                id: tab
                required property int index
                required property var modelData
                readonly property bool selected: bar.frame && bar.frame.selectedTabIndex === index
                objectName: "tab_" + modelData.label
                width: tabWidths.widthOf(tab.index)
                height: bar.height
                Rectangle {
                    anchors.top: parent.top; anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width * 0.6; height: 3; radius: 1.5
                    color: Theme.yellow; visible: tab.selected
                }
                TabLabel {
                    anchors.fill: parent; anchors.margins: 3; anchors.topMargin: 5
                    text: tab.modelData.tag
                    size: 13; bold: tab.selected
                    color: tab.selected ? Theme.yellow : "#9AA0AC"
                }
                Accessible.role: Accessible.PageTab
                Accessible.name: tab.modelData.tag
                Accessible.onPressAction: bar.frame.chooseTab(tab.index)
                MouseArea { anchors.fill: parent; onClicked: bar.frame.chooseTab(tab.index) }
            }
        }
    }
}
