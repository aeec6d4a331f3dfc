import QtQuick
import Felt
import FeltScreens

// A room's lottery games with the room's lottery gold total.
SlotLottoReportFrame {
    id: screen
    logic: SlotLottoReporting_Main {}
    title: Texts.arg("SlotLottoReportingX", [logic.roomName], Texts.revision)
    hasRefresh: true
    StandardMoneyDataField {
        objectName: "goldTotal"
        width: parent.width
        title: screen.tr("SlotLottoGoldTotal")
        money: screen.logic.goldTotal
    }
    captions: [
        ReportCaption { width: (parent.width - 26) * 0.15; text: screen.tr("ID") },
        ReportCaption { width: (parent.width - 26) * 0.42; text: screen.tr("SlotLottoGame") },
        ReportCaption { width: (parent.width - 26) * 0.21; text: screen.tr("SlotLottoStakes") },
        ReportCaption { width: (parent.width - 26) * 0.22; text: screen.tr("SlotLottoCards") }
    ]
    rowDelegate: Item_SlotLotto_Reporting_LYTA {
        width: screen.listCmp.width
        onTapped: screen.logic.tapRow(index)
    }
}
