import QtQuick
import Felt
import FeltScreens

// One member's cashier transfers in the room.
PanelScreenFrame {
    id: screen
    objectName: "PRReporting_ViewPlayerCashierHistory"
    logic: PRReporting_ViewPlayerCashierHistory {}
    readonly property PRReporting_ViewPlayerCashierHistory history: logic

    Item {
        objectName: "state1"
        anchors.fill: parent
        ReportList {
            objectName: "transfersList"
            anchors.fill: parent
            model: screen.history.listCollection
            noRecords: screen.history.isNoRecords
            accessibleName: screen.tr("ReportCashierHistory")
            columns: [{ title: screen.tr("ReportDate"), width: 0.42 }, { title: screen.tr("Type"), width: 0.36 },
                      { title: screen.tr("Amount"), width: 0.22, align: "right" }]
        }
    }
}
