import QtQuick
import Felt
import FeltScreens

// The gold the host paid for players.
PanelScreenFrame {
    id: screen
    objectName: "PRHostPayForPlayerGoldLogs"
    logic: PRHostPayForPlayerGoldLogs {}
    readonly property PRHostPayForPlayerGoldLogs report: logic

    Item {
        objectName: "state1"
        anchors.fill: parent
        ReportList {
            anchors.fill: parent
            model: screen.report.listCollection
            noRecords: screen.report.isNoRecords
            accessibleName: screen.tr("PayGoldforPlayersLogs")
            columns: [{ title: screen.tr("Nickname"), width: 0.6 }, { title: screen.tr("Amount"), width: 0.4, align: "right" }]
        }
    }
}
