import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// What the table screens share on screen: the header with its buttons and
// labels, the felt, the hero's bet panel, the chat and the connecting
// overlay. `logic` is the screen's TableScreenLogic. How the stage is shared
// follows its shape (TableStage): a tablet has a footer with the chat box
// beside the bet panel; a phone held sideways gives the felt all the height
// below a slim header, with the bet panel over the felt while the hero has
// something to decide and the chat folded into a ticker; a phone held upright
// puts the ticker and the bet panel under the full-width felt.
ScreenBase {
    id: screen
    color: "#0B1410"
    property bool isTableView: true
    // The table's identity, as the switcher and the drawer read it from an open screen.
    readonly property int roomTypeID: logic ? logic.roomTypeID : -1
    readonly property int roomID: logic ? logic.roomID : -1
    readonly property int gameTypeID: logic ? logic.gameTypeID : -1
    readonly property int gameTourneyID: logic ? logic.gameTourneyID : -1
    readonly property int tableID: logic ? logic.tableID : -1
    readonly property string tableName: logic ? logic.tableName : ""
    property alias felt: feltView
    property alias header: headerBar
    property alias betPanel: betPanelView
    property alias chatBox: chatBoxLoader
    property alias handNumberPrevious: handNumberPrevious
    property alias tableSettingsButton: tableSettingsButton
    // What lies below the felt (the notices and prompts keep to the felt).
    readonly property real footerHeight: height - feltView.y - feltView.height
    property alias overlay: overlay
    property alias closeButton: closeButton
    property alias addChipsButton: addChipsButton
    property alias multiTableWidget: multiTableWidget
    property alias bbjWidget: bbjWidget
    // A screen's own header buttons, placed before the seat icons and the close X.
    property alias headerButtons: extraHeaderButtons.data
    default property alias extra: extraLayer.data
    // Whether the seated hero's add-chips and settings icons show.
    property bool showSeatButtons: logic ? logic.heroSeated : false
    signal closeRequested()
    signal addChipsRequested()

    readonly property int shape: TableStage.shape(width, height, Stage.isTablet)
    readonly property bool sideways: shape === TableStage.PhoneLandscape
    readonly property bool upright: shape === TableStage.PhoneUpright
    readonly property bool tablet: shape === TableStage.Tablet
    readonly property bool mirrored: LayoutMirroring.enabled
    // The bet panel has something for the hero to decide.
    readonly property bool panelUp: !!(logic && logic.betPanel) && logic.betPanel.currentStateVesk !== "none"
    // From the stage's own size, not the felt's or the footer's: their heights
    // follow the panel's size, and reading them here made a binding loop.
    // Held sideways the felt takes all the height below the header.
    readonly property real panelScaleWanted: sideways ? TableStage.overlayPanelScale(height - TableStage.headerHeight(shape))
        : upright ? TableStage.uprightPanelScale(width)
        : Math.min(1, (width - 20) / TableStage.panelWidth)
    // Over the felt it keeps to the half of the stage away from the hero.
    readonly property real panelWidth: sideways ? TableStage.panelWidthFor(width / 2 - 12, panelScaleWanted)
        : upright ? TableStage.panelWidthFor(width - 20, panelScaleWanted) : TableStage.panelWidth
    // A window smaller than any phone still gets the whole panel, drawn smaller.
    readonly property real panelScale: TableStage.fitPanelScale(panelScaleWanted, Qt.size(panelWidth, TableStage.panelHeight),
        Qt.size(width, height - headerBar.height))
    readonly property size panelSize: Qt.size(panelWidth * panelScale, betPanelView.height)

    // Where a point of the felt's design area is drawn on the screen.
    function feltX(designX) { return feltView.x + feltView.width / 2 + (designX - 446) * feltView.table.scale }
    function feltY(designY) { return feltView.y + feltView.height / 2 + (designY - 242.5) * feltView.table.scale }
    // What the hero's seat panel and hole cards cover on the screen; empty when not seated.
    readonly property rect heroRect: {
        if (!panelUp || !logic)
            return Qt.rect(0, 0, 0, 0)
        // The hero's seat is read anew at each change of the panel.
        const r = feltView.table.seatArea(logic.heroSeatView)
        const s = feltView.table.scale
        if (r.width <= 0)
            return Qt.rect(0, 0, 0, 0)
        return Qt.rect(feltX(r.x), feltY(r.y), r.width * s, r.height * s)
    }
    // Under the felt (a tablet, a phone held upright): the panel's corner.
    readonly property point panelPlace: {
        const w = panelSize.width, h = panelSize.height
        const place = Qt.point(mirrored ? 10 : width - 10 - w, height - (upright ? 6 : 8) - h)
        return TableStage.keepOnStage(place, panelSize, Qt.rect(0, headerBar.height, width, height - headerBar.height))
    }
    // Over the felt of a phone held sideways, what the panel keeps clear of
    // where it finds room: the other players' seats, cards and bets, the
    // board, the ticker and the jackpot label. Read anew at each change of
    // the panel, as the hero's seat is.
    readonly property var keepClear: {
        if (!sideways || !panelUp || !logic)
            return []
        // Read so that each new state of the panel reads the table again.
        const state = logic.betPanel.currentStateVesk
        const s = feltView.table.scale
        const out = []
        const areas = feltView.table.keepClearAreas(logic.heroSeatView)
        for (let i = 0; i < areas.length; ++i)
            out.push(Qt.rect(feltX(areas[i].x), feltY(areas[i].y), areas[i].width * s, areas[i].height * s))
        for (const item of [chatBoxLoader, bbjWidget])
            if (item.visible && item.width > 0)
                out.push(Qt.rect(item.x, item.y, item.width, item.height))
        return out
    }
    // Where the panel's pieces go over that felt: its row, the sizing
    // controls and the time bank (TableStage.overlayPanelPieces).
    readonly property var overlayPieces: {
        if (!sideways || !panelUp)
            return null
        const v = betPanelView
        const nl = v.nlControls
        const buttons = v.bettingButtons
        const sizing = nl.visible
        const none = Qt.size(0, 0)
        return TableStage.overlayPanelPieces(
            Qt.rect(6, headerBar.height + 4, width - 12, height - headerBar.height - 7),
            {
                buttons: buttons,
                leastButton: 52, mostButton: 132 * panelScale, buttonGap: 6,
                leastHeight: 36, mostHeight: Math.max(36, 54 * panelScale),
                rowSize: buttons > 0 ? none : v.otherRowSize,
                wideSizing: sizing ? Qt.size(nl.wideWidth, nl.plateHeight) : none,
                narrowSizing: sizing ? Qt.size(nl.narrowWidth, nl.plateHeight) : none,
                timebank: sizing && nl.hasTimebank ? Qt.size(nl.narrowTimebankWidth, nl.rowHeight) : none
            },
            heroRect, keepClear)
    }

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
        objectName: "tableHeader"
        width: parent.width
        height: TableStage.headerHeight(screen.shape)
        color: "#17181D"
        MenuIcon {
            id: menuButton
            objectName: "menuButton"
            anchors.left: parent.left; anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 34; height: 34
            onTriggered: screen.logic.menuButton()
        }
        Row {
            id: headerRight
            objectName: "headerRight"
            anchors.right: parent.right; anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Row {
                id: extraHeaderButtons
                spacing: 8
                visible: children.length > 0
            }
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
        // Between the menu and the icons: the table's name and hand numbers,
        // then the switcher (it scrolls when its badges want more than is
        // left beside the name), and on a tablet the jackpot label.
        Item {
            id: middle
            anchors.left: menuButton.right; anchors.leftMargin: 10
            anchors.right: headerRight.left; anchors.rightMargin: 8
            height: parent.height
            readonly property real gap: 8
            readonly property bool bbjHere: screen.tablet && bbjWidget.visible
            readonly property real bbjRoom: bbjHere ? bbjWidget.width + gap : 0
            // The name keeps this much of its own width beside many badges.
            readonly property real titleLeast: Math.min(infoColumn.stackedWidth, 110)
            readonly property real switcherRoom: Math.max(multiTableWidget.badgeSize + 2 * multiTableWidget.padding,
                width - bbjRoom - gap - titleLeast)
            readonly property real switcherTaken: multiTableWidget.visible ? multiTableWidget.width + gap : 0

            // The name over its hand numbers; beside them where the shown
            // language's font sets lines too tall for both in the header
            // (Arabic's) and the header has the width, so the name keeps its size.
            Grid {
                id: infoColumn
                objectName: "infoColumn"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                columnSpacing: 10
                verticalItemAlignment: Grid.AlignVCenter
                readonly property real nameWidth: Math.ceil(titleMetrics.advanceWidth) + 2
                readonly property bool hasHands: handNumberCurrent.text !== "" || handNumberPrevious.text !== "" || dealersChoice.text !== ""
                readonly property real handsWidth: (handNumberCurrent.text !== "" ? handNumberCurrent.implicitWidth + handRow.spacing : 0) + handRow.others
                readonly property real room: Math.max(0, middle.width - middle.switcherTaken - middle.bbjRoom)
                readonly property bool beside: hasHands && nameLine.height + handLine.height > headerBar.height - 4
                    && nameWidth + columnSpacing + handsWidth <= room
                columns: beside ? 2 : 1
                readonly property real stackedWidth: Math.max(nameWidth, handRow.implicitWidth)
                readonly property real wanted: beside ? nameWidth + columnSpacing + handsWidth : stackedWidth
                // The name's width on one line at its own size, and the lines of the name and the numbers.
                TextMetrics { id: titleMetrics; font.family: titleLabel.font.family; font.pixelSize: 15; font.bold: true; text: titleLabel.text }
                FontMetrics { id: nameLine; font: titleMetrics.font }
                FontMetrics { id: handLine; font: handNumberPrevious.font }
                // Up to the switcher when it shows, else up to the icons.
                width: Math.min(wanted, room)
                LabelHelper {
                    id: titleLabel
                    objectName: "tableNameLabel"
                    width: infoColumn.beside ? infoColumn.nameWidth : Math.min(infoColumn.wanted, infoColumn.width)
                    // The name tells tables apart: short of room it takes a
                    // smaller size and a second line before it is cut.
                    height: headerBar.height - 4 - (infoColumn.beside ? 0 : handRow.height)
                    text: screen.tableName
                    size: 15; bold: true; horizontalAlign: "left"
                    identifies: true
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 10
                    wrapMode: Text.Wrap
                }
                Row {
                    id: handRow
                    spacing: 10
                    // Where the name's column is short, the current hand's
                    // number gives way to the link to the previous one.
                    readonly property real others: (handNumberPrevious.visible ? handNumberPrevious.implicitWidth + spacing : 0)
                        + (dealersChoice.visible ? dealersChoice.width + spacing : 0)
                    LabelHelper {
                        id: handNumberCurrent
                        visible: text.length > 0 && (infoColumn.beside || implicitWidth + handRow.others <= infoColumn.width)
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
                        Accessible.onPressAction: screen.logic.previousHandClicked()
                        // A finger's 40 px, past the small text.
                        MouseArea {
                            anchors.centerIn: parent
                            width: parent.width + 12
                            height: Math.max(parent.height + 12, 40)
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
            MultiTableWidgetView {
                id: multiTableWidget
                objectName: "multiTableWidget"
                anchors.right: parent.right; anchors.rightMargin: middle.bbjRoom
                anchors.verticalCenter: parent.verticalCenter
                badgeSize: 32
                padding: Math.min(6, (headerBar.height - badgeSize) / 2)
                maxLength: middle.switcherRoom
                widget: screen.logic.multiTableWidget
            }
        }
    }

    PokerTableContainerView {
        id: feltView
        // The felt, its seats and cards keep their places in a mirrored layout.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        anchors.top: headerBar.bottom
        height: screen.height - headerBar.height - (screen.sideways ? 0 : screen.tablet ? footer.height
            : uprightBelow.height)
        width: parent.width
        table: screen.logic.feltTable
        Repeater {
            parent: feltView.internalTableContainer
            model: screen.logic ? screen.logic.flyingChips : []
            ChipsView { required property var modelData; chips: modelData; readableSize: feltView.readableSize }
        }
    }

    // On a tablet: the chat box beside the bet panel (above it where the
    // stage is too narrow for both in a row).
    Item {
        id: footer
        readonly property bool narrow: width < TableStage.panelWidth + 220
        visible: screen.tablet
        anchors.bottom: parent.bottom
        width: parent.width
        height: !screen.tablet ? 0 : narrow ? screen.panelSize.height + 16 + (screen.logic && screen.logic.chatBox ? 74 : 0) : 158
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#15181D" }
                GradientStop { position: 1; color: "#0C0E11" }
            }
        }
        Rectangle { width: parent.width; height: 1; color: "#262A32" }
    }
    // On a phone held upright: the ticker and the room of the bet panel under the felt.
    Item {
        id: uprightBelow
        visible: screen.upright
        anchors.bottom: parent.bottom
        width: parent.width
        height: !screen.upright ? 0 : screen.panelSize.height + 12 + (chatBoxLoader.active ? 34 + 8 : 0)
    }

    // The chat: the box on a tablet, the one-line ticker on a phone.
    Loader {
        id: chatBoxLoader
        objectName: "chatBox"
        z: 2
        active: !!(screen.logic && screen.logic.chatBox)
        // Held sideways the ticker takes the felt's top corner, clear of the
        // seats at the top of the design area (their panels begin at x 233).
        readonly property real cornerWidth: Math.max(120, screen.feltX(228) - feltView.x - 6)
        x: screen.tablet ? (screen.mirrored ? (footer.narrow ? 10 : screen.panelPlace.x + screen.panelSize.width + 14) : 10)
            : screen.sideways ? (screen.mirrored ? screen.width - 6 - width : 6)
            : 10
        y: screen.tablet ? footer.y + 10 : screen.sideways ? feltView.y + 6 : uprightBelow.y + 4
        width: screen.tablet ? (footer.narrow ? footer.width - 20 : footer.width - 10 - 14 - screen.panelSize.width - 10)
            : screen.sideways ? Math.min(cornerWidth, screen.width * 0.45)
            : screen.width - 20
        height: screen.tablet ? (footer.narrow ? 62 : footer.height - 20) : 34
        sourceComponent: screen.tablet ? chatBoxLook : chatTickerLook
    }
    Component {
        id: chatBoxLook
        ChatExtraView {
            chat: screen.logic.chatBox
            onExpandRequested: screen.logic.openExpandedChat()
        }
    }
    Component {
        id: chatTickerLook
        ChatTickerView {
            chat: screen.logic.chatBox
            onExpandRequested: screen.logic.openExpandedChat()
        }
    }

    // The jackpot label: in a tablet's header; on a phone in the felt's other
    // top corner, which the seats leave free as they do the ticker's.
    BBJTableView {
        id: bbjWidget
        z: 2
        widget: screen.logic ? screen.logic.bbjWidget : null
        x: screen.tablet ? (screen.mirrored ? middle.x : middle.x + middle.width - width)
            : (screen.mirrored ? 6 : screen.width - 6 - width)
        y: screen.tablet ? (headerBar.height - height) / 2 : feltView.y + 6
    }

    BetPanelView {
        id: betPanelView
        z: 3
        u: screen.panelScale
        readonly property var pieces: screen.overlayPieces
        readonly property bool placed: !!pieces
        // A state's group other than the betting row stands on a plate 4 px round it.
        readonly property real rowInset: bettingButtons > 0 ? 0 : 4
        buttonWidth: (screen.panelWidth - 20) / 3 * screen.panelScale
        bettingButtonWidth: placed && pieces.buttonWidth > 0 ? pieces.buttonWidth : buttonWidth
        bettingButtonHeight: placed && pieces.buttonHeight > 0 ? pieces.buttonHeight : 54 * u
        bettingGap: placed ? 6 : 10 * u
        // Its groups stand at its right end, at its left in a mirrored layout.
        x: !placed ? screen.panelPlace.x
            : screen.mirrored ? pieces.row.x + rowInset : pieces.row.x + pieces.row.width - rowInset - width
        y: placed ? pieces.row.y + pieces.row.height - rowInset - height : screen.panelPlace.y
        sizingPlaced: placed
        sizingPlace: placed ? Qt.point(pieces.sizing.x - x, pieces.sizing.y - y) : Qt.point(0, 0)
        wideSizing: !placed || pieces.wideSizing
        timebankPlace: placed ? Qt.point(pieces.timebank.x - pieces.sizing.x, pieces.timebank.y - pieces.sizing.y)
            : Qt.point(0, 0)
        // Over the felt only while the hero has something to decide.
        visible: !screen.sideways || screen.panelUp
        panel: screen.logic.betPanel
    }

    Item { id: extraLayer; z: 4; anchors.fill: parent }

    // Covers the felt until the table is synchronised; touches pass through it.
    ConnectingOverlayView {
        id: overlay
        objectName: "connectingOverlay"
        z: 5
        anchors.top: headerBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        overlay: screen.logic ? screen.logic.connectingOverlay : null
    }
}
