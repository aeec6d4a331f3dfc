import QtQuick
import Felt

// The lottery game screen: the header with the game's name, its bet limits,
// the open-tables switcher, the add-currency icon and the close X; the board
// scaled to the room beside the control column; the spinner while a wager is
// pending; and the connecting overlay until the game is shown.
ScreenBase {
    id: screen
    color: "#071A0E"
    logic: SlotLottoTableView {}
    property bool isTableView: true
    readonly property int roomTypeID: logic.roomTypeID
    readonly property int roomID: logic.roomID
    readonly property int gameTypeID: logic.gameTypeID
    readonly property int gameTourneyID: logic.gameTourneyID
    readonly property int tableID: logic.tableID
    readonly property string tableName: logic.tableName
    property alias board: game
    property alias drawButton: drawButton
    property alias clearBetsButton: clearBetsButton
    property alias betMinButton: betMinButton
    property alias betMaxButton: betMaxButton
    property alias payoutInfoButton: payoutInfoButton
    property alias addCurrencyIcon: addCurrencyIcon
    property alias closeIcon: closeIcon
    property alias menuIcon: menuIcon
    property alias loadingAnimation: loadingAnimation
    property alias connectingOverlay: connectingOverlay
    property alias betMinMaxLabel: betMinMaxLabel
    // A device reports itself as a tablet through this flag.
    property bool isTablet: false
    Keys.onBackPressed: logic.backPressed()
    Keys.onEscapePressed: logic.backPressed()

    Rectangle {
        id: headerBar
        width: parent.width; height: 46
        color: "#17181D"
        Row {
            id: headerLeft
            anchors.left: parent.left; anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            MenuIcon {
                id: menuIcon
                width: 34; height: 34
                Accessible.name: screen.tr("SlotLottoMenu")
                onTriggered: screen.logic.menuButton()
            }
            LabelHelper {
                objectName: "titleLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(60, headerBar.width - headerRight.width - multiTableWidget.width - menuIcon.width - betMinMaxLabel.width - 60)
                text: screen.logic.tableName
                size: 15; bold: true; horizontalAlign: "left"
                elide: Text.ElideRight
            }
            LabelHelper {
                id: betMinMaxLabel
                objectName: "betMinMaxLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: screen.logic.betMinMaxText
                size: 12; color: "#9EA3AE"
            }
        }
        MultiTableWidgetView {
            id: multiTableWidget
            anchors.right: headerRight.left; anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            badgeSize: 30
            widget: screen.logic.multiTableWidget
        }
        Row {
            id: headerRight
            anchors.right: parent.right; anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            AddChipsIcon {
                id: addCurrencyIcon
                objectName: "addCurrencyIcon"
                width: 34; height: 34
                Accessible.name: screen.tr("SlotLottoAddCurrency")
                onTriggered: screen.logic.addCurrencyButton()
            }
            CloseXIcon {
                id: closeIcon
                objectName: "closeIcon"
                width: 34; height: 34
                Accessible.name: screen.tr("LeaveGame")
                onTriggered: screen.logic.closeButton()
            }
        }
    }

    Item {
        id: content
        anchors.top: headerBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        readonly property real columnWidth: 150
        // The board fills the width it is given; a tablet keeps it to 60 % of the height.
        readonly property real boardScale: {
            var s = Math.min((width - columnWidth - 18) / 989, (height - 12) / 672)
            if (screen.isTablet && 672 * s > 0.6 * screen.height) s = 0.6 * screen.height / 672
            return Math.max(0.1, s)
        }
        Item {
            id: boardHolder
            x: 6
            width: 989 * content.boardScale
            height: 672 * content.boardScale
            anchors.verticalCenter: parent.verticalCenter
            SlotLotto_GameView {
                id: game
                objectName: "game"
                game: screen.logic.game
                transformOrigin: Item.TopLeft
                scale: content.boardScale
                onCreated: screen.logic.gameGridScaled()
            }
        }
        Column {
            id: buttonsLayoutGroup
            objectName: "buttonsLayoutGroup"
            anchors.left: boardHolder.right; anchors.leftMargin: 8
            anchors.top: boardHolder.top
            width: content.columnWidth
            spacing: 8
            readonly property real buttonHeight: Math.max(34, (boardHolder.height - 4 * 8) / 5)
            GradientButton {
                id: clearBetsButton
                objectName: "clearBetsButton"
                width: parent.width; height: parent.buttonHeight
                text: screen.tr("SlotLottoClearBets")
                size: 16; bold: true; color: "white"
                topColor: "#5A5F6B"; bottomColor: "#30333B"; borderColor: "#1B1D22"; borderSize: 2
                downEndColor: "black"; disabledEndColor: "#222222"; disabledEndRatio: 0.6
                disabledFontEndColor: "#555555"; disabledFontEndRatio: 0.6
                isEnabled: screen.logic.betButtonsEnabled
                onTriggered: screen.logic.clearBetsButton()
            }
            GradientButton {
                id: betMinButton
                objectName: "betMinButton"
                width: parent.width; height: parent.buttonHeight
                text: screen.tr("SlotLottoBetMin")
                size: 16; bold: true; color: "white"
                topColor: "#2E7D4F"; bottomColor: "#145230"; borderColor: "#0B2E1A"; borderSize: 2
                downEndColor: "black"; disabledEndColor: "#222222"; disabledEndRatio: 0.6
                disabledFontEndColor: "#555555"; disabledFontEndRatio: 0.6
                isEnabled: screen.logic.betButtonsEnabled
                onTriggered: screen.logic.betMinButton()
            }
            GradientButton {
                id: betMaxButton
                objectName: "betMaxButton"
                width: parent.width; height: parent.buttonHeight
                text: screen.tr("SlotLottoBetMax")
                size: 16; bold: true; color: "white"
                topColor: "#2E7D4F"; bottomColor: "#145230"; borderColor: "#0B2E1A"; borderSize: 2
                downEndColor: "black"; disabledEndColor: "#222222"; disabledEndRatio: 0.6
                disabledFontEndColor: "#555555"; disabledFontEndRatio: 0.6
                isEnabled: screen.logic.betButtonsEnabled
                onTriggered: screen.logic.betMaxButton()
            }
            GradientButton {
                id: drawButton
                objectName: "drawButton"
                width: parent.width; height: parent.buttonHeight
                text: screen.tr("SlotLottoDraw")
                size: 20; bold: true; color: "#1B1B1B"
                topColor: "#FFD54A"; bottomColor: "#E0A800"; borderColor: "#7A5C00"; borderSize: 2
                downEndColor: "black"; disabledEndColor: "#333333"; disabledEndRatio: 0.6
                disabledFontEndColor: "#777777"; disabledFontEndRatio: 0.6
                isEnabled: screen.logic.drawEnabled
                onTriggered: screen.logic.drawButton()
            }
            IconBorderedBoxButton {
                id: payoutInfoButton
                objectName: "payoutInfoButton"
                width: parent.width; height: parent.buttonHeight
                text: screen.tr("SlotLottoPayouts")
                icon: "ic_help_white_3x"
                size: 15; color: "#E4E46B"
                borderColor: "#E4E46B"; borderSize: 2
                upBackgroundColor: "#10261A"; downBackgroundColor: "#1E3D2A"; disabledBackgroundColor: "#10261A"
                onTriggered: screen.logic.payoutInfoButton()
            }
            LabelHelper {
                objectName: "handIDLabel"
                width: parent.width
                visible: screen.logic.slotLottoHandID > 0
                text: "#" + screen.logic.slotLottoHandID
                size: 11; color: "#7D828C"
            }
        }
        CircleLoadingAnimation {
            id: loadingAnimation
            objectName: "loadingAnimation"
            visible: screen.logic.spinnerVisible
            width: 90; height: 90
            anchors.centerIn: boardHolder
        }
    }

    ConnectingOverlayView {
        id: connectingOverlay
        anchors.fill: parent
        anchors.topMargin: headerBar.height
        overlay: screen.logic.connectingOverlay
    }
}
