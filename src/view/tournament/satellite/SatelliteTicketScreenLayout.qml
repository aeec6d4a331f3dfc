import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The look both ticket screens share: header, the summary card (filled by the screen),
// the two tournament lists, loading and the footer tab bar.
ScreenBase {
    id: screen
    readonly property SatelliteTicketScreenBase ticket: logic
    default property alias summaryContent: summaryColumn.data
    color: "#16181E"
    focus: true
    Keys.onBackPressed: ticket.backPressed()
    Keys.onEscapePressed: ticket.backPressed()
    Keys.onMenuPressed: ticket.menuPressed()

    ScreenHeader {
        id: header
        title: screen.rev >= 0 ? screen.ticket.title : ""
        hasScheduledUpdate: false
        hasRefresh: true
        onRefreshClicked: screen.ticket.load()
        onCloseClicked: screen.ticket.close()
    }

    Item {
        id: content
        anchors.top: header.bottom
        anchors.bottom: tabBar.visible ? tabBar.top : parent.bottom
        width: parent.width

        Flickable {
            id: summaryGroup
            objectName: "summaryGroup"
            anchors.fill: parent
            visible: screen.ticket.currentStateVesk === "summaryGroup"
            enabled: visible
            contentHeight: card.height + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Rectangle {
                id: card
                x: 14; y: 16
                width: parent.width - 28
                height: summaryColumn.implicitHeight + 32
                radius: 14
                color: "#1F232B"
                border.color: "#2E333D"
                Rectangle {
                    width: parent.width; height: 5; radius: 2
                    color: Theme.yellow
                }
                Column {
                    id: summaryColumn
                    x: 16; y: 18
                    width: parent.width - 32
                    spacing: 6
                }
            }
        }

        SatelliteTicketTourneyList {
            objectName: "useTicketGroup"
            listName: "useTicketListCmp"
            anchors.fill: parent
            visible: screen.ticket.currentStateVesk === "useTicketGroup"
            enabled: visible
            rows: screen.ticket.useRows
            tr: screen.tr
            onRowTapped: function(row) { screen.ticket.rowTriggered(0, row) }
        }
        SatelliteTicketTourneyList {
            objectName: "awardsTicketGroup"
            listName: "awardsTicketListCmp"
            anchors.fill: parent
            visible: screen.ticket.currentStateVesk === "awardsTicketGroup"
            enabled: visible
            rows: screen.ticket.awardRows
            tr: screen.tr
            onRowTapped: function(row) { screen.ticket.rowTriggered(1, row) }
        }
        LoadingUI {
            objectName: "loading"
            anchors.fill: parent
            visible: screen.ticket.currentStateVesk === "loading"
        }
    }

    Rectangle {
        id: tabBar
        objectName: "tabBar"
        anchors.bottom: parent.bottom
        width: parent.width; height: 54
        visible: screen.ticket.footerInstalled
        color: "#0A1F17"
        Rectangle { width: parent.width; height: 1; color: "#2F6B55" }
        Row {
            anchors.fill: parent
            Repeater {
                model: screen.ticket.tabs
                Item {
                    required property var modelData
                    required property int index
                    readonly property bool selected: index === screen.ticket.selectedTabIndex
                    objectName: "tab_" + modelData.label
                    width: tabBar.width / 3; height: tabBar.height
                    Accessible.name: modelData.tag
                    Accessible.role: Accessible.PageTab
                    Accessible.onPressAction: screen.ticket.tabBar_changeHandler(index)
                    Rectangle { anchors.top: parent.top; anchors.horizontalCenter: parent.horizontalCenter; width: parent.width - 12; height: 3; radius: 1; color: parent.selected ? Theme.yellow : "transparent" }
                    LabelHelper { anchors.centerIn: parent; width: parent.width - 8; text: modelData.tag; size: 12; bold: parent.selected; color: parent.selected ? Theme.yellow : "#B8BBC4"; elide: Text.ElideRight }
                    TapHandler { onTapped: screen.ticket.tabBar_changeHandler(index) }
                }
            }
        }
    }
}
