import QtQuick
import Felt
import FeltScreens

// The room's rake by game and tournament type.
PanelScreenFrame {
    id: screen
    objectName: "PRReporting_ViewRakeDetail"
    logic: PRReporting_ViewRakeDetail {}
    readonly property PRReporting_ViewRakeDetail report: logic

    Item {
        objectName: "state1"
        anchors.fill: parent
        ReportList {
            anchors.fill: parent
            model: screen.report.listCollection
            noRecords: screen.report.isNoRecords
            accessibleName: screen.tr("RakeDetailGame")
            columns: [{ title: screen.tr("Game"), width: 0.42 }, { title: screen.tr("Type"), width: 0.3 },
                      { title: screen.tr("Rake"), width: 0.28, align: "right" }]
        }
    }
}
