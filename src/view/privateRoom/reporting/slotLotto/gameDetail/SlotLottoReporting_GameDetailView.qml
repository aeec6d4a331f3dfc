import QtQuick
import Felt
import FeltScreens

// The players of one lottery game, the highest amount first.
SlotLottoReportFrame {
    id: screen
    logic: SlotLottoReporting_GameDetail {}
    title: tr("SlotLottoReportingGameDetail")
    hasRefresh: true
    captions: [
        ReportCaption { width: (parent.width - 26) * 0.19; text: screen.tr("ID") },
        ReportCaption { width: (parent.width - 26) * 0.38; text: screen.tr("Player") },
        ReportCaption { width: (parent.width - 26) * 0.24; text: screen.tr("Amount") },
        ReportCaption { width: (parent.width - 26) * 0.19; text: screen.tr("SlotLottoHandsPlayed") }
    ]
    rowDelegate: Item_SlotLotto_Reporting_GameDetail_LYTA {
        width: screen.listCmp.width
        onTapped: screen.logic.tapRow(index)
    }
}
