import QtQuick
import Felt
import FeltScreens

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
    // The tablet rule of the board follows the device's screen.
    readonly property bool isTablet: Stage.isTablet
    Keys.onBackPressed: logic.backPressed()
    Keys.onEscapePressed: logic.backPressed()

    Rectangle {
        id: headerBar
        // Slim on a phone held sideways, so the board keeps the height.
        width: parent.width; height: TableStage.headerHeight(TableStage.shape(screen.width, screen.height, Stage.isTablet))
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
                id: titleLabel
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
            badgeSize: 32
            // Its frame keeps inside the slim header.
            padding: Math.min(6, (headerBar.height - badgeSize) / 2)
            // Beyond what the name keeps beside it, the badges scroll.
            maxLength: Math.max(44, headerBar.width - headerRight.width - menuIcon.width - betMinMaxLabel.width - 60
                - Math.min(titleLabel.implicitWidth, 120) - 12)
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
        readonly property real gap: 8
        // A phone held upright has no room beside the board: the controls go
        // below it, three to a row, and the board takes the whole width.
        readonly property bool stacked: !screen.isTablet && height > width
        readonly property real rowsHeight: 2 * 48 + gap
        // The width the board is given; it is scaled to fill it.
        readonly property real boardWidth: stacked
            ? Math.min(width - 12, (height - 12 - rowsHeight - gap) * 989 / 672)
            : Math.min(width - columnWidth - 18, (height - 12) * 989 / 672)
        // A tablet keeps the board to 60 % of the screen's height.
        readonly property real boardScale: {
            var s = boardWidth / 989
            if (screen.isTablet && 672 * s > 0.6 * screen.height) s = 0.6 * screen.height / 672
            return Math.max(0.1, s)
        }
        readonly property real pairWidth: 989 * boardScale + (stacked ? 0 : gap + columnWidth)
        Item {
            id: boardHolder
            // The board's lines and cards keep their places in a mirrored layout.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            x: content.stacked ? (content.width - width) / 2 : Math.max(6, (content.width - content.pairWidth) / 2)
            width: 989 * content.boardScale
            height: 672 * content.boardScale
            // On a tablet the board stands in the middle of the screen; elsewhere
            // in the middle of the room under the header, above the controls on a phone.
            y: screen.isTablet ? Math.max(0, (screen.height - height) / 2 - headerBar.height)
               : content.stacked ? Math.max(6, (content.height - height - content.gap - content.rowsHeight) / 2)
               : (content.height - height) / 2
            SlotLotto_GameView {
                id: game
                objectName: "game"
                game: screen.logic.game
                drawnScale: content.boardScale
                transformOrigin: Item.TopLeft
                scale: content.boardScale
                onCreated: screen.logic.gameGridScaled()
            }
        }
        Grid {
            id: buttonsLayoutGroup
            objectName: "buttonsLayoutGroup"
            columns: content.stacked ? 3 : 1
            spacing: content.gap
            x: content.stacked ? boardHolder.x : boardHolder.x + boardHolder.width + content.gap
            y: content.stacked ? boardHolder.y + boardHolder.height + content.gap : boardHolder.y
            width: content.stacked ? boardHolder.width : content.columnWidth
            readonly property real buttonWidth: content.stacked ? (width - 2 * spacing) / 3 : width
            readonly property real buttonHeight: content.stacked ? 48 : Math.max(34, (boardHolder.height - 4 * spacing) / 5)
            GradientButton {
                id: clearBetsButton
                objectName: "clearBetsButton"
                width: parent.buttonWidth; height: parent.buttonHeight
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
                width: parent.buttonWidth; height: parent.buttonHeight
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
                width: parent.buttonWidth; height: parent.buttonHeight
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
                width: parent.buttonWidth; height: parent.buttonHeight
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
                width: parent.buttonWidth; height: parent.buttonHeight
                text: screen.tr("SlotLottoPayouts")
                icon: "ic_help_white_3x"
                size: 15; color: "#E4E46B"
                borderColor: "#E4E46B"; borderSize: 2
                upBackgroundColor: "#10261A"; downBackgroundColor: "#1E3D2A"; disabledBackgroundColor: "#10261A"
                onTriggered: screen.logic.payoutInfoButton()
            }
            LabelHelper {
                objectName: "handIDLabel"
                width: parent.buttonWidth
                height: content.stacked ? parent.buttonHeight : implicitHeight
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
