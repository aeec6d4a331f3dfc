import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The lottery board at its design size of 989 x 672: the match row with the
// player's amount, then lines 1 to 5, six rows of equal height 6 apart. The
// holder scales it as one piece.
Rectangle {
    id: board
    property SlotLotto_Game game: null
    readonly property real rowHeight: (height - 5 * 6) / 6
    // The scale the board is drawn at. Drawn small (a phone), its texts keep
    // 10.5 px on the screen, its prompts 11 and its buttons a finger's 32 px:
    // these are the design sizes that give that much at this scale.
    property real drawnScale: 1
    readonly property real readableSize: Math.ceil(10.5 / Math.max(0.01, drawnScale))
    readonly property real promptSize: Math.ceil(11 / Math.max(0.01, drawnScale))
    readonly property real touchSize: Math.ceil(32 / Math.max(0.01, drawnScale))
    function readable(size) { return Math.max(size, readableSize) }
    property alias currencyTicker: tickerText
    property alias callout: callout
    width: 989
    height: 672
    color: "#00240A"
    radius: 8
    signal created()
    Component.onCompleted: created()

    function lineView(n) { return linesRepeater.itemAt(n - 1) }

    Item {
        id: header
        objectName: "header"
        width: parent.width; height: board.rowHeight
        // The column captions take the bottom of the row.
        readonly property real captionHeight: Math.max(24, board.readable(18) + 4)
        CardGroupView {
            id: matchRow
            objectName: "matchCardsCardGroup"
            width: 596; height: parent.height - header.captionHeight - 2
            captionWidth: 230
            minimumTextSize: board.readableSize
            group: board.game ? board.game.matchCardsCardGroup : null
        }
        Rectangle {
            x: 604; width: parent.width - x - 6; height: parent.height - header.captionHeight - 10
            y: 4
            radius: 6
            color: "#0A1A10"; border.color: "#E4E46B"; border.width: 2
            LabelHelper {
                id: tickerText
                objectName: "currencyTicker"
                anchors.fill: parent
                visible: board.game ? board.game.tickerVisible : false
                text: board.game ? board.game.currencyTicker.text : ""
                color: board.game ? board.game.tickerColor : "white"
                size: board.readable(34); bold: true
                fontSizeMode: Text.HorizontalFit; minimumPixelSize: board.readableSize
            }
        }
        LabelHelper { x: 442; width: 180; y: parent.height - header.captionHeight; height: header.captionHeight; text: Texts.get("Bet", Texts.revision); size: board.readable(18); color: "#E4E46B"; fontSizeMode: Text.HorizontalFit; minimumPixelSize: board.readableSize }
        LabelHelper { x: 632; width: 170; y: parent.height - header.captionHeight; height: header.captionHeight; text: Texts.get("SlotLottoMatchWin", Texts.revision); size: board.readable(18); color: "#E4E46B"; fontSizeMode: Text.HorizontalFit; minimumPixelSize: board.readableSize }
        LabelHelper { x: 810; width: 170; y: parent.height - header.captionHeight; height: header.captionHeight; text: Texts.get("SlotLottoHandBonus", Texts.revision); size: board.readable(18); color: "#FF0000"; fontSizeMode: Text.HorizontalFit; minimumPixelSize: board.readableSize }
    }
    Repeater {
        id: linesRepeater
        model: board.game ? board.game.lines : []
        SlotLotto_LineView {
            required property var modelData
            required property int index
            objectName: "line" + (index + 1)
            y: (index + 1) * (board.rowHeight + 6)
            width: board.width; height: board.rowHeight
            line: modelData
            readableSize: board.readableSize
            promptSize: board.promptSize
            touchSize: board.touchSize
        }
    }

    // The callout on display, pointing at the amount or at a line's bet.
    Rectangle {
        id: callout
        objectName: "callout"
        readonly property string kind: board.game ? board.game.calloutKind : ""
        readonly property var target: kind === "enterWagers" ? board.lineView(board.game.calloutLine) : null
        visible: kind !== ""
        z: 10
        width: 420
        height: calloutColumn.height + 24
        radius: 10
        color: "#F2101418"
        border.color: board.game ? board.game.calloutColor : "white"
        border.width: 2
        Accessible.role: kind === "enterWagers" ? Accessible.Button : Accessible.StaticText
        Accessible.name: kind === "enterWagers" ? Texts.get("SlotLottoDismiss", Texts.revision) : calloutText
        readonly property string calloutText: board.game ? board.game.calloutText : ""
        Accessible.description: calloutText
        x: kind === "addCurrency" ? board.width - width - 12
                                  : (target ? target.betX + target.betWidth / 2 - width / 2 : 0)
        y: kind === "addCurrency" ? board.rowHeight + 4
                                  : (target ? Math.min(target.y + target.height - 10, board.height - height) : 0)
        Column {
            id: calloutColumn
            width: parent.width - 24
            anchors.centerIn: parent
            spacing: 10
            LabelHelper {
                objectName: "calloutLabel"
                width: parent.width
                text: board.game ? board.game.calloutText : ""
                color: board.game ? board.game.calloutColor : "white"
                size: board.readable(24); bold: true
                wrapMode: Text.WordWrap
            }
            // Made afresh for each callout: the button takes its frame colour when created.
            Loader {
                active: callout.kind === "addCurrency"
                visible: active
                anchors.horizontalCenter: parent.horizontalCenter
                sourceComponent: BorderedBoxButton {
                    id: addButton
                    objectName: "calloutAddButton"
                    width: Math.max(200, board.touchSize * 2); height: Math.max(56, board.touchSize)
                    text: Texts.get("SlotLottoAdd", Texts.revision)
                    size: board.readable(24); bold: true
                    color: board.game.calloutColor
                    borderColor: board.game.calloutColor
                    borderSize: 3
                    upBackgroundColor: "#1E2227"; downBackgroundColor: "#30353C"; disabledBackgroundColor: "#1E2227"
                    onTriggered: board.game.calloutAddPressed()
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            z: -1
            enabled: callout.kind === "enterWagers"
            onClicked: board.game.closeCallout()
        }
    }
}
