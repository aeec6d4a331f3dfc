import QtQuick
import Felt
import FeltScreens

// One lottery hand: id, start, net, the match cards and one row per line.
SlotLottoReportFrame {
    id: screen
    logic: SlotLottoReporting_HandDetail {}
    title: tr("SlotLottoReportingHandDetail")
    rowHeight: 48
    StandardDataField { width: parent.width; title: screen.tr("SlotLottoHand"); value: String(screen.logic.handID) }
    StandardDataField { width: parent.width; title: screen.tr("SlotLottoStarted"); value: screen.logic.startDateString }
    StandardMoneyDataField { objectName: "netField"; width: parent.width; title: screen.tr("SlotLottoNet"); money: screen.logic.net; moneyLabel.color: screen.logic.netColor }
    HRule { width: parent.width }
    Row {
        spacing: 10
        LabelHelper { text: screen.tr("MatchTheseCards"); size: 13; color: "#FF9326"; anchors.verticalCenter: parent.verticalCenter }
        CardsWidget { objectName: "matchCardsWidget"; cards: screen.logic.matchCards; size: 14 }
    }
    HRule { width: parent.width }
    captions: [
        ReportCaption { width: (parent.width - 4) * 0.26; text: screen.tr("SlotLottoCards") },
        ReportCaption { width: (parent.width - 4) * 0.14; text: screen.tr("SlotLottoWager") },
        ReportCaption { width: (parent.width - 4) * 0.30; text: screen.tr("SlotLottoMatchWin") },
        ReportCaption { width: (parent.width - 4) * 0.30; text: screen.tr("SlotLottoHandBonus") }
    ]
    rowDelegate: Item_SlotLotto_Reporting_Line_LYTA { width: screen.listCmp.width }
}
