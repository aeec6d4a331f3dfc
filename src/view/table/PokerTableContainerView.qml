import QtQuick
import Felt

// The table canvas: the felt, the board, pots, bets, hole cards and seat
// panels of a PokerTableContainer, laid out on the 892 x 485 design area and
// scaled as one piece into this item.
Item {
    id: canvas
    property PokerTableContainer table: PokerTableContainer {}
    // The inner design area; screens add their flying parts to it.
    property alias internalTableContainer: inner
    // Off when the screen builds the canvas itself (after its setup).
    property bool autoBuild: true
    function buildNow() { canvas.table.build(canvas.width, canvas.height) }

    Component.onCompleted: if (autoBuild) Qt.callLater(buildNow)
    // A hidden table keeps its state in the canvas objects and makes no looks for
    // them: it draws them again when it is shown.
    readonly property bool shown: canvas.visible
    // A resize or a rotation fits the built table again.
    onWidthChanged: canvas.table.resized(width, height)
    onHeightChanged: canvas.table.resized(width, height)

    Item {
        id: inner
        width: 892; height: 485
        anchors.centerIn: parent
        scale: canvas.table.scale

        // Shadow under the felt.
        Rectangle {
            id: tableDropshadow
            x: 96 - 4; y: 69 + 350 + 20 - height
            width: 708; height: 354 + 16
            radius: height / 2
            color: "black"
            opacity: 0.3
        }
        // The rail and the cloth.
        TableFelt {
            id: felt
            x: 96; y: 69
            width: 700; height: 350
        }
        LabelHelper {
            id: bannerLogo
            x: 295.5; y: 193.5
            width: 301; height: 101
            text: "felt"
            size: 64
            bold: true
            color: "#FFFFFF"
            opacity: 0.12
            font.letterSpacing: 60
        }
        Repeater {
            model: canvas.shown ? canvas.table.communityCards : []
            CardView { required property var modelData; card: modelData }
        }
        Item {
            id: dealerButtonView
            readonly property var db: canvas.table.dealerButton
            x: db.x; y: db.y; width: 23; height: 20
            visible: db.visible
            opacity: db.alpha
            Rectangle {
                anchors.centerIn: parent
                width: 21; height: 21; radius: 10.5
                color: "#FAFAF5"
                border.color: "#B0A070"; border.width: 1.2
                LabelHelper { anchors.centerIn: parent; text: "D"; bold: true; size: 13; color: "#1A1A1A" }
            }
        }
        Repeater {
            model: canvas.shown ? canvas.table.pots : []
            ChipsView { required property var modelData; chips: modelData }
        }
        Repeater {
            model: canvas.shown ? canvas.table.chips : []
            ChipsView { required property var modelData; chips: modelData }
        }
        Repeater {
            model: canvas.shown ? canvas.table.holeCards : []
            CardView { required property var modelData; card: modelData }
        }
        Repeater {
            model: canvas.shown ? canvas.table.seats : []
            SeatView { required property var modelData; seat: modelData }
        }
    }
}
