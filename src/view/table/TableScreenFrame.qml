import QtQuick
import QtQuick.Controls.Basic
import Felt

// What the table screens share on screen: the header with its buttons and
// labels, the felt, the footer with the chat box and the hero's bet panel,
// and the connecting overlay. `logic` is the screen's TableScreenLogic.
ScreenBase {
    id: screen
    color: "#0B1410"
    property bool isTableView: true
    readonly property int gameTypeID: logic ? logic.gameTypeID : -1
    readonly property int gameTourneyID: logic ? logic.gameTourneyID : -1
    readonly property int tableID: logic ? logic.tableID : -1
    property alias felt: feltView
    property alias header: headerBar
    property alias betPanel: betPanelView
    property alias chatBox: chatBoxLoader
    property alias handNumberPrevious: handNumberPrevious
    property alias tableSettingsButton: tableSettingsButton
    readonly property real footerHeight: footer.height
    property alias overlay: overlay
    property alias closeButton: closeButton
    property alias addChipsButton: addChipsButton
    property alias multiTableWidget: multiTableWidget
    default property alias extra: extraLayer.data
    // Whether the seated hero's add-chips and settings icons show.
    property bool showSeatButtons: logic ? logic.heroSeated : false
    signal closeRequested()
    signal addChipsRequested()

    // The device's keys (Escape stands in for back on a desktop).
    focus: true
    Keys.onBackPressed: logic.backPressed()
    Keys.onEscapePressed: logic.backPressed()
    Keys.onMenuPressed: logic.menuPressed()
    Keys.onPressed: (event) => { if (event.key === Qt.Key_Search) event.accepted = true }
    // Each time the screen comes to the front it takes the keys, and its
    // switcher applies its on-stage rule again.
    function putOnStage() {
        if (!visible || !parent)
            return
        forceActiveFocus()
        multiTableWidget.widget.onStage()
    }
    onVisibleChanged: putOnStage()
    onParentChanged: putOnStage()

    Rectangle {
        id: headerBar
        width: parent.width; height: 46
        color: "#17181D"
        Row {
            anchors.left: parent.left; anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            MenuIcon { id: menuButton; width: 34; height: 34; onTriggered: screen.logic.menuButton() }
            Column {
                id: infoColumn
                objectName: "infoColumn"
                anchors.verticalCenter: parent.verticalCenter
                // Ends before the table switcher's badges; long texts are cut short.
                width: Math.max(0, multiTableWidget.x - 6 - menuButton.width - 10 - 8)
                LabelHelper { width: Math.min(implicitWidth, infoColumn.width); text: screen.logic ? screen.logic.tableName : ""; size: 15; bold: true; horizontalAlign: "left"; elide: Text.ElideRight }
                Row {
                    id: handRow
                    spacing: 10
                    // Where the badges leave too little room, the current hand's
                    // number gives way to the link to the previous one.
                    readonly property real others: (handNumberPrevious.visible ? handNumberPrevious.width + spacing : 0)
                        + (dealersChoice.visible ? dealersChoice.width + spacing : 0)
                    LabelHelper {
                        id: handNumberCurrent
                        visible: text.length > 0 && implicitWidth + handRow.others <= infoColumn.width
                        text: screen.logic ? screen.logic.handNumberCurrentText : ""
                        size: 11; color: "#9EA3AE"
                    }
                    LabelHelper {
                        id: handNumberPrevious
                        objectName: "handNumberPrevious"
                        visible: text.length > 0
                        width: Math.min(implicitWidth, infoColumn.width)
                        elide: Text.ElideRight
                        text: screen.logic ? screen.logic.handNumberPreviousText : ""
                        size: 11; color: "#9EA3AE"
                        font.underline: true
                        Accessible.role: Accessible.Link
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -6
                            onClicked: screen.logic.previousHandClicked()
                        }
                    }
                    LabelHelper {
                        id: dealersChoice
                        visible: text.length > 0
                        text: screen.logic ? screen.logic.dealersChoiceText : ""
                        size: 11; color: Theme.yellow
                    }
                }
            }
        }
        MultiTableWidgetView {
            id: multiTableWidget
            anchors.centerIn: parent
            badgeSize: 32
            widget: screen.logic.multiTableWidget
        }
        BBJTableView {
            id: bbjWidget
            anchors.left: multiTableWidget.right; anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            widget: screen.logic ? screen.logic.bbjWidget : null
        }
        Row {
            anchors.right: parent.right; anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            AddChipsIcon {
                id: addChipsButton
                width: 34; height: 34
                visible: screen.showSeatButtons
                onTriggered: screen.addChipsRequested()
            }
            VerticalMoreIcon {
                id: tableSettingsButton
                width: 34; height: 34
                visible: screen.showSeatButtons
                onTriggered: screen.logic.tableSettingsButton()
            }
            CloseXIcon { id: closeButton; width: 34; height: 34; onTriggered: screen.closeRequested() }
        }
    }

    PokerTableContainerView {
        id: feltView
        // The felt, its seats and cards keep their places in a mirrored layout.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        anchors.top: headerBar.bottom
        anchors.bottom: footer.top
        width: parent.width
        table: screen.logic.feltTable
        Repeater {
            parent: feltView.internalTableContainer
            model: screen.logic ? screen.logic.flyingChips : []
            ChipsView { required property var modelData; chips: modelData; readableSize: feltView.readableSize }
        }
    }

    Item {
        id: footer
        // A phone held upright has no room beside the panel: the chat box goes above it.
        readonly property bool narrow: width < betPanelView.width + 220
        readonly property bool hasChat: chatBoxLoader.active
        anchors.bottom: parent.bottom
        width: parent.width
        height: narrow ? betPanelView.height * betPanelView.scale + 16 + (hasChat ? 74 : 0) : 158
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#15181D" }
                GradientStop { position: 1; color: "#0C0E11" }
            }
        }
        Rectangle { width: parent.width; height: 1; color: "#262A32" }
        Loader {
            id: chatBoxLoader
            anchors.left: parent.left; anchors.leftMargin: 10
            anchors.top: parent.top; anchors.topMargin: 10
            anchors.right: footer.narrow ? parent.right : betPanelView.left
            anchors.rightMargin: footer.narrow ? 10 : 14
            height: footer.narrow ? 62 : footer.height - 20
            active: !!(screen.logic && screen.logic.chatBox)
            sourceComponent: ChatExtraView {
                chat: screen.logic.chatBox
                onExpandRequested: screen.logic.openExpandedChat()
            }
        }
        BetPanelView {
            id: betPanelView
            anchors.right: parent.right; anchors.rightMargin: 10
            anchors.bottom: parent.bottom; anchors.bottomMargin: 8
            // Shrinks to the width of a narrow window rather than running off its edge.
            transformOrigin: Item.BottomRight
            scale: Math.min(1, (footer.width - 20) / width)
            panel: screen.logic.betPanel
        }
    }

    Item { id: extraLayer; anchors.fill: parent }

    // Covers the felt until the table is synchronised; touches pass through it.
    ConnectingOverlayView {
        id: overlay
        objectName: "connectingOverlay"
        anchors.top: headerBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        overlay: screen.logic ? screen.logic.connectingOverlay : null
    }
}
