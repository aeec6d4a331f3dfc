import QtQuick
import Felt
import FeltScreens

// Rubies: ask for a cash-out, or follow the requests made.
ScreenBase {
    id: screen
    objectName: "RubyScreen"
    logic: RubyScreen {}
    readonly property RubyScreen rubies: logic
    focus: true
    Keys.onBackPressed: rubies.backPressed()
    Keys.onEscapePressed: rubies.backPressed()
    Keys.onMenuPressed: rubies.menuPressed()

    ScreenHeader {
        id: header
        title: screen.tr("Rubies")
        hasScheduledUpdate: false
        onCloseClicked: rubies.close()
    }

    Column {
        anchors.top: header.bottom; anchors.topMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 40, 320)
        spacing: 24
        // A drawn ruby: a faceted red gem.
        Canvas {
            objectName: "rubyImage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120; height: 100
            onPaint: {
                var g = getContext("2d")
                g.reset()
                g.beginPath(); g.moveTo(20, 30); g.lineTo(40, 8); g.lineTo(80, 8); g.lineTo(100, 30); g.lineTo(60, 95); g.closePath()
                g.fillStyle = "#C2185B"; g.fill()
                g.beginPath(); g.moveTo(20, 30); g.lineTo(100, 30); g.lineTo(60, 95); g.closePath()
                g.fillStyle = "#E91E63"; g.fill()
                g.beginPath(); g.moveTo(40, 8); g.lineTo(60, 30); g.lineTo(80, 8); g.closePath()
                g.fillStyle = "#F48FB1"; g.fill()
            }
        }
        FormattedButton {
            objectName: "requestCashoutButton"
            width: parent.width
            text: screen.tr("RubiesRequestCashout")
            onClicked: rubies.requestCashout()
        }
        FormattedButton {
            objectName: "cashoutHistoryButton"
            width: parent.width
            text: screen.tr("RubyCashoutHistory")
            onClicked: rubies.cashoutHistory()
        }
    }
}
