import QtQuick
import QtQuick.Controls.Basic
import Felt

// What the table screens share on screen: the header with its buttons and
// labels, the felt, the hero's bet strip, the chat lines and the connecting
// overlay. `logic` is the screen's TableScreenLogic.
ScreenBase {
    id: screen
    color: "#0B1410"
    property bool isTableView: true
    readonly property int gameTypeID: logic ? logic.gameTypeID : -1
    readonly property int gameTourneyID: logic ? logic.gameTourneyID : -1
    readonly property int tableID: logic ? logic.tableID : -1
    property alias felt: feltView
    property alias header: headerBar
    property alias betStrip: betStrip
    property alias overlay: overlay
    property alias closeButton: closeButton
    property alias addChipsButton: addChipsButton
    property alias multiTableWidget: multiTableWidget
    default property alias extra: extraLayer.data
    signal closeRequested()
    signal addChipsRequested()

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
                anchors.verticalCenter: parent.verticalCenter
                LabelHelper { text: screen.logic ? screen.logic.tableName : ""; size: 15; bold: true; horizontalAlign: "left" }
                Row {
                    spacing: 10
                    LabelHelper {
                        visible: text.length > 0
                        text: screen.logic ? screen.logic.handNumberCurrentText : ""
                        size: 11; color: "#9EA3AE"
                    }
                    LabelHelper {
                        visible: text.length > 0
                        text: screen.logic ? screen.logic.handNumberPreviousText : ""
                        size: 11; color: "#9EA3AE"
                    }
                    LabelHelper {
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
            badgeSize: 30
            widget.orientation: 1
            widget.gameTypeID: screen.gameTypeID
            widget.gameTourneyID: screen.gameTourneyID
            widget.tableID: screen.tableID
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
                visible: screen.logic && screen.logic.heroSeated
                onTriggered: screen.addChipsRequested()
            }
            CloseXIcon { id: closeButton; width: 34; height: 34; onTriggered: screen.closeRequested() }
        }
    }

    PokerTableContainerView {
        id: feltView
        anchors.top: headerBar.bottom
        anchors.bottom: footer.top
        width: parent.width
        table: screen.logic.feltTable
        Repeater {
            parent: feltView.internalTableContainer
            model: screen.logic ? screen.logic.flyingChips : []
            ChipsView { required property var modelData; chips: modelData }
        }
    }

    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width; height: 112
        Rectangle { anchors.fill: parent; color: "#121418" }
        ListView {
            id: chatList
            anchors.left: parent.left; anchors.top: parent.top; anchors.bottom: parent.bottom
            anchors.margins: 8
            width: parent.width * 0.42
            clip: true
            model: screen.logic ? screen.logic.chatLines : []
            onCountChanged: positionViewAtEnd()
            delegate: LabelHelper {
                required property string modelData
                width: chatList.width
                text: modelData
                textFormat: Text.PlainText
                size: 11; color: "#C9CCD3"; horizontalAlign: "left"
                wrapMode: Text.WordWrap
            }
        }
        TableBetStrip {
            id: betStrip
            anchors.right: parent.right; anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            // Narrower than the strip on a phone: shrink it so every button stays on screen.
            scale: Math.min(1, (footer.width - 16) / width)
            transformOrigin: Item.Right
            logic: screen.logic
        }
    }

    Item { id: extraLayer; anchors.fill: parent }

    Rectangle {
        id: overlay
        readonly property var s: screen.logic ? screen.logic.connectingOverlay : null
        anchors.top: headerBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: s ? s.visible : true
        opacity: s ? s.alpha : 1
        color: "#E60B1410"
        MouseArea { anchors.fill: parent } // the table waits until it is synchronised
        Column {
            anchors.centerIn: parent
            spacing: 14
            LabelHelper { anchors.horizontalCenter: parent.horizontalCenter; text: Texts.get("ConnectingToTable", Texts.revision); size: 16 }
            RectLoadingAnimationView { width: 180; height: 4; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
}
