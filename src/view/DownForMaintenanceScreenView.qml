import QtQuick
import Felt
import FeltScreens

ScreenBase {
    id: screen
    logic: DownForMaintenanceScreen {}
    color: "#262828"
    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 18
        SplashLogo { width: 150; height: 150; anchors.horizontalCenter: parent.horizontalCenter }
        LabelHelper {
            id: titleLabel
            width: parent.width
            text: screen.tr("DownForMaintenance")
            size: 22; bold: true; color: Theme.yellow
            wrapMode: Text.WordWrap
        }
        LabelHelper {
            id: messageLabel
            objectName: "messageLabel"
            width: parent.width
            text: screen.logic.message
            size: 14
            wrapMode: Text.WordWrap
        }
        Column {
            visible: screen.logic.maintenanceFinishedDateTime !== ""
            width: parent.width
            spacing: 6
            LabelHelper { width: parent.width; text: screen.logic.maintenanceFinishedDateTime; size: 13; color: "#AAAAAA" }
            DateTimeCounterWidgetView {
                id: counter
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
    Connections {
        target: screen.logic
        function onChanged() { if (screen.logic.maintenanceFinishedDateTimeMS > 0) counter.setup(screen.logic.maintenanceFinishedDateTimeMS) }
    }
}
