import QtQuick
import Felt
import FeltScreens

// When the servers shut down and how long the maintenance should take.
DialogHeaderX {
    id: dialog
    width: 400
    height: 260
    title: Texts.get("ScheduledShutdownDialog.title", Texts.revision)
    currentStatesVesk: [loaded, loading]
    currentStateVesk: logic.currentStateVesk
    property ScheduledShutdownDialog logic: ScheduledShutdownDialog {}

    Flickable {
        id: loaded
        objectName: "loaded"
        anchors.fill: parent
        anchors.margins: 18
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            width: parent.width
            spacing: 10
            LabelHelper {
                objectName: "message"
                width: parent.width
                wrapMode: Text.WordWrap
                size: 14
                horizontalAlign: "left"
                text: logic.isShutdownScheduled
                      ? Texts.get("ScheduledShutdownDialog.scheduled", Texts.revision)
                      : Texts.get("ScheduledShutdownDialog.notScheduled", Texts.revision)
            }
            Rectangle { width: parent.width; height: 1; color: "#3A3D46" }
            StandardDataField {
                objectName: "startsRow"
                width: parent.width
                titlePercentWidth: 45; valuePercentWidth: 55
                title: Texts.get("ScheduledShutdownDialog.starts", Texts.revision)
                value: logic.shutdownStartsString
                valueBold: true
            }
            StandardDataField {
                objectName: "durationRow"
                width: parent.width
                titlePercentWidth: 45; valuePercentWidth: 55
                title: Texts.get("ScheduledShutdownDialog.duration", Texts.revision)
                value: logic.maintenanceEstimateString
                valueBold: true
            }
        }
    }
    LoadingUI {
        id: loading
        objectName: "loading"
        anchors.fill: parent
    }

    Component.onCompleted: logic.load()
}
