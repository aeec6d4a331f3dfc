import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The ticket kinds a prize schedule awards; a row leads to that kind's screen.
DialogHeaderX {
    id: dialog
    objectName: "SatelliteTicketsForPrizeScheduleDialog"
    property SatelliteTicketsForPrizeScheduleDialog logic: SatelliteTicketsForPrizeScheduleDialog {}
    readonly property int rev: Texts.revision
    function tr(k) { return Texts.get(k, rev) }
    width: 360; height: 320
    title: tr("SatelliteTicketsAwarded")
    function close(dispose) { logic.close() }
    Row {
        id: headings
        x: 16; y: 10
        width: parent.width - 32
        LabelHelper { width: parent.width * 0.55; text: dialog.tr("SatelliteTicket"); size: 11; color: "#8E929C"; horizontalAlign: "left" }
        LabelHelper { width: parent.width * 0.30; text: dialog.tr("TicketsAwardedCount"); size: 11; color: "#8E929C"; horizontalAlign: "right" }
    }
    ListView {
        id: listCmp
        objectName: "listCmp"
        anchors.top: headings.bottom; anchors.topMargin: 6
        anchors.bottom: parent.bottom; anchors.bottomMargin: 10
        x: 10; width: parent.width - 20
        clip: true
        spacing: 4
        model: dialog.logic.rows
        delegate: SatelliteTicket_Mini_ItemRenderer_LYTA {
            required property var modelData
            required property int index
            width: listCmp.width
            rowData: modelData
            onTriggered: dialog.logic.rowTriggered(index)
        }
    }
    NoRecords { anchors.top: headings.bottom; width: parent.width; visible: dialog.logic.rows.length === 0 }
}
