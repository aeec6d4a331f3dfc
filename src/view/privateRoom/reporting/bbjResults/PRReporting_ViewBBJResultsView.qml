import QtQuick
import Felt
import FeltScreens

// The host's report on one jackpot: hit or not, hands, cards, the losing side, the awards.
PanelScreenFrame {
    id: screen
    logic: PRReporting_ViewBBJResults {}
    Item {
        objectName: "state1"
        anchors.fill: parent; anchors.margins: 10
        Column {
            id: summary
            width: Math.min(parent.width, Theme.readableWidth); anchors.horizontalCenter: parent.horizontalCenter; spacing: 2
            LabelHelper {
                objectName: "roomNameLabel"
                width: parent.width
                text: screen.logic.roomName
                size: 15; bold: true; color: "white"; horizontalAlign: "left"; elide: Text.ElideRight
            }
            StandardMoneyDataField { objectName: "currentAmountField"; width: parent.width; title: screen.tr("BBJCurrentAmount"); money: screen.logic.currentBBJAmount }
            StandardDataField { objectName: "statusField"; width: parent.width; title: screen.tr("BBJStatus"); value: screen.logic.isWon ? screen.tr("BBJHit") : screen.tr("BBJNotHit"); valueBold: true }
            StandardDataField { objectName: "losingField"; visible: screen.logic.isWon && !screen.logic.isPlayersTied; width: parent.width; title: screen.tr("BBJ_TYPE_LOSER"); value: screen.logic.losingNickname }
            LabelHelper { objectName: "tieLabel"; visible: screen.logic.isPlayersTied; width: parent.width; text: screen.logic.tieString; size: 13; color: "#E6E7EA"; wrapMode: Text.WordWrap; horizontalAlign: "left" }
            StandardDataField { objectName: "losingHandField"; visible: screen.logic.isWon; width: parent.width; title: screen.tr("BBJLosingHand"); value: screen.logic.losingHandString + (screen.logic.losingCards !== "" ? " (" + screen.logic.losingCards + ")" : "") }
            StandardDataField { objectName: "winningHandField"; visible: screen.logic.isWon; width: parent.width; title: screen.tr("BBJWinningHand"); value: screen.logic.winningHandString + (screen.logic.winningCards !== "" ? " (" + screen.logic.winningCards + ")" : "") }
            FormattedButton {
                objectName: "bbjInfo"
                visible: screen.logic.hasJackpot
                width: parent.width; height: visible ? 40 : 0; primary: false
                text: screen.tr("BBJInfoButton")
                onClicked: screen.logic.bbjInfo_triggeredHandler()
            }
        }
        ReportList {
            anchors.top: summary.bottom; anchors.topMargin: 8
            anchors.bottom: parent.bottom; width: parent.width
            model: screen.logic.listCollection
            padding: 5; rowHeight: 40
            accessibleName: screen.logic.title
            columns: [{ title: screen.tr("LeagueColMember"), width: 0.28 }, { title: screen.tr("BBJColShare"), width: 0.2 },
                      { title: screen.tr("LeagueColAmountWon"), width: 0.2 }, { title: screen.tr("BBJColHand"), width: 0.32 }]
        }
    }
}
