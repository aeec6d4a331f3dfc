import QtQuick
import Felt

// The host's report on one jackpot: hit or not, hands, cards, the losing side, the awards.
LeagueScreenFrame {
    id: screen
    logic: PRReporting_ViewBBJResults {}
    readonly property var widths: [0.28, 0.2, 0.2, 0.32]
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
    captions: [
        LeagueCaption { width: parent.width * screen.widths[0]; text: screen.tr("LeagueColMember") },
        LeagueCaption { width: parent.width * screen.widths[1]; text: screen.tr("BBJColShare") },
        LeagueCaption { width: parent.width * screen.widths[2]; text: screen.tr("LeagueColAmountWon") },
        LeagueCaption { width: parent.width * screen.widths[3]; text: screen.tr("BBJColHand") }
    ]
    rowDelegate: LeagueRow {
        required property int index
        required property string nickname
        required property string typeLabel
        required property string amountWon
        required property string handLabel
        objectName: "row_" + index
        width: screen.listCmp.width
        texts: [nickname, typeLabel, amountWon, handLabel]
        widths: screen.widths
    }
}
