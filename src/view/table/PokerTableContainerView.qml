import QtQuick
import Felt
import FeltScreens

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
    // Drawn small (a phone), the table's texts keep 10.5 px on the screen and
    // its buttons a finger's 40 px: the design sizes that give that much.
    readonly property real readableSize: Math.ceil(10.5 / Math.max(0.01, canvas.table.scale))
    readonly property real touchSize: Math.ceil(40 / Math.max(0.01, canvas.table.scale))
    function buildNow() { canvas.table.build(canvas.width, canvas.height) }

    Component.onCompleted: if (autoBuild) Qt.callLater(buildNow)
    // A hidden table keeps its state in the canvas objects and makes no looks for
    // them: it draws them again when it is shown.
    readonly property bool shown: canvas.visible
    // A resize or a rotation fits the built table again.
    onWidthChanged: canvas.table.resized(width, height)
    onHeightChanged: canvas.table.resized(width, height)

    // The felt never changes, so it is drawn once into a picture at the size it
    // is shown and each frame copies that picture without scaling it. It covers
    // the design area's box from (92, 69) to (800, 439). The picture is an
    // image taken of the felt, not a layer: the software renderer draws a
    // layer's whole area again at every frame, whatever the frame changed (a
    // chat line). Until its picture is taken the felt draws itself.
    Item {
        id: feltPicture
        readonly property real s: canvas.table.scale
        x: Math.round(canvas.width / 2 + (92 - 892 / 2) * s)
        y: Math.round(canvas.height / 2 + (69 - 485 / 2) * s)
        width: Math.ceil(708 * s); height: Math.ceil(370 * s)
        visible: !feltCopy.taken
        onWidthChanged: feltCopy.take()
        onHeightChanged: feltCopy.take()
        onSChanged: feltCopy.take()
        Item {
            x: -92 * feltPicture.s; y: -69 * feltPicture.s
            width: 892; height: 485
            scale: feltPicture.s
            transformOrigin: Item.TopLeft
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
        }
    }

    Image {
        id: feltCopy
        objectName: "feltPicture"
        x: feltPicture.x; y: feltPicture.y
        width: feltPicture.width; height: feltPicture.height
        cache: false
        smooth: false
        // Shown once it holds the felt at the felt's size.
        property bool taken: false
        visible: taken
        property int takes: 0
        // Taken again after a resize; a hidden table holds no picture.
        function take() {
            taken = false
            source = ""
            const n = ++takes
            if (!canvas.shown || !feltWindow || feltPicture.width < 1 || feltPicture.height < 1)
                return
            feltPicture.grabToImage(function(result) {
                if (n !== feltCopy.takes || !canvas.shown)
                    return
                feltCopy.source = result.url
            })
        }
        onStatusChanged: if (status === Image.Ready) taken = true
        readonly property var feltWindow: feltPicture.Window.window
        onFeltWindowChanged: take()
        Connections {
            target: canvas
            function onShownChanged() { feltCopy.take() }
        }
    }

    Item {
        id: inner
        width: 892; height: 485
        anchors.centerIn: parent
        scale: canvas.table.scale

        Repeater {
            model: canvas.shown ? canvas.table.communityCards : []
            Item { id: cardHolder; required property var modelData; CardView { card: cardHolder.modelData; layerScale: inner.scale; readableSize: canvas.readableSize } }
        }
        Item {
        Item {
            id: dealerButtonView
            readonly property var db: canvas.table.dealerButton
            x: db.x; y: db.y; width: 23; height: 20
            visible: db.visible
            opacity: db.alpha
            Rectangle {
                anchors.centerIn: parent
                width: Math.max(21, canvas.readableSize * 1.4); height: width; radius: width / 2
                color: "#FAFAF5"
                border.color: "#B0A070"; border.width: 1.2
                LabelHelper { anchors.centerIn: parent; text: "D"; bold: true; size: Math.max(13, canvas.readableSize); color: "#1A1A1A" }
            }
        }
        }
        Repeater {
            model: canvas.shown ? canvas.table.pots : []
            Item { id: chipsHolder; required property var modelData; ChipsView { chips: chipsHolder.modelData; readableSize: canvas.readableSize } }
        }
        Repeater {
            model: canvas.shown ? canvas.table.chips : []
            Item { id: chipsHolder; required property var modelData; ChipsView { chips: chipsHolder.modelData; readableSize: canvas.readableSize } }
        }
        Repeater {
            model: canvas.shown ? canvas.table.holeCards : []
            Item { id: cardHolder; required property var modelData; CardView { card: cardHolder.modelData; layerScale: inner.scale; readableSize: canvas.readableSize } }
        }
        Repeater {
            model: canvas.shown ? canvas.table.seats : []
            Item { id: seatHolder; required property var modelData; SeatView { seat: seatHolder.modelData; readableSize: canvas.readableSize; touchSize: canvas.touchSize } }
        }
    }
}
