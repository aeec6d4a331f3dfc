import QtQuick
import Felt
import FeltScreens

// One player's hands in a lottery game, with a summary of the player's play.
SlotLottoReportFrame {
    id: screen
    logic: SlotLottoReporting_Hands {}
    title: tr("SlotLottoReportingHands")
    StandardDataField { width: parent.width; title: screen.tr("Player"); value: screen.logic.nickname }
    StandardDataField { width: parent.width; title: screen.tr("SlotLottoHandsPlayed"); value: String(screen.logic.draws) }
    StandardDataField { width: parent.width; title: screen.tr("SlotLottoLines"); value: String(screen.logic.lines) }
    StandardMoneyDataField { width: parent.width; title: screen.tr("SlotLottoWagered"); money: screen.logic.wagered }
    captions: [
        ReportCaption { width: (parent.width - 26) * 0.21; text: screen.tr("SlotLottoHand") },
        ReportCaption { width: (parent.width - 26) * 0.53; text: screen.tr("SlotLottoStarted") },
        ReportCaption { width: (parent.width - 26) * 0.26; text: screen.tr("SlotLottoNet") }
    ]
    rowDelegate: Item_SlotLotto_Reporting_Hand_LYTA {
        width: screen.listCmp.width
        onTapped: screen.logic.tapRow(index)
    }
}
