import QtQuick
import Felt
import FeltScreens

// The room's members with chips and net results; a tap shows one member's detail.
PanelScreenFrame {
    id: screen
    objectName: "PRReporting_PlayersStats"
    logic: PRReporting_PlayersStats {}
    readonly property PRReporting_PlayersStats stats: logic
    readonly property var member: stats.selected

    Item {
        objectName: "state1"
        anchors.fill: parent
        ReportList {
            objectName: "membersList"
            anchors.fill: parent
            model: screen.stats.listCollection
            noRecords: screen.stats.isNoRecords
            tappable: true; hasChevron: true
            accessibleName: screen.tr("PlayersStats")
            columns: [{ title: screen.tr("Nickname"), width: 0.4 }, { title: screen.tr("ReportChipsTotal"), width: 0.3, align: "right" },
                      { title: screen.tr("ReportNet"), width: 0.3, align: "right" }]
            onRowTapped: (index) => screen.stats.listCmp_triggered(index)
        }
    }
    Flickable {
        objectName: "state2"
        anchors.fill: parent
        contentHeight: detail.height + 24
        clip: true
        Column {
            id: detail
            width: Math.min(parent.width - 32, Theme.readableWidth); x: (parent.width - width) / 2; y: 8
            spacing: 4
            ChevronLeftwBackLabelIcon {
                objectName: "state1BackButton"
                height: 40
                label.text: screen.tr("Back")
                onTriggered: screen.stats.state1BackButton_triggeredHandler()
            }
            LabelHelper {
                objectName: "memberNickname"
                width: parent.width; height: 30
                text: screen.member.nickname || ""
                size: 18; bold: true; color: "#EEEEEE"; horizontalAlign: "left"
            }
            StandardDataField { width: parent.width; title: screen.tr("ReportChipsAvailable"); value: screen.member.chipsAvailable || "" }
            StandardDataField { width: parent.width; title: screen.tr("ReportChipsOnTables"); value: screen.member.chipsTable || "" }
            StandardDataField { objectName: "chipsTotalField"; width: parent.width; title: screen.tr("ReportChipsTotal"); value: screen.member.chipsTotal || "" }
            StandardDataField { width: parent.width; title: screen.tr("ChipsAdded"); value: screen.member.chipAdded || "" }
            StandardDataField { width: parent.width; title: screen.tr("ReportChipsWithdrawn"); value: screen.member.chipsWithdrawn || "" }
            StandardDataField {
                objectName: "netField"
                width: parent.width; title: screen.tr("ReportNet"); value: screen.member.netString || ""
                valueLabel.color: screen.member.netColor || "#EEEEEE"
            }
            StandardDataField { width: parent.width; title: screen.tr("Rake"); value: screen.member.rakeTotal || "" }
            StandardDataField { objectName: "agentField"; width: parent.width; title: screen.tr("ReportAgent"); value: screen.member.agentLabel || "" }
            Item { width: 1; height: 10 }
            FormattedButton {
                objectName: "statsDetailButton"
                width: parent.width
                text: screen.tr("ReportGameStats")
                onClicked: screen.stats.statsDetailButton_triggeredHandler()
            }
            FormattedButton {
                objectName: "cashierHistoryButton"
                width: parent.width
                text: screen.tr("ReportCashierHistory")
                onClicked: screen.stats.cashierHistoryButton_triggeredHandler()
            }
            FormattedButton {
                objectName: "agentButton"
                width: parent.width
                visible: screen.stats.isAgent
                text: Texts.arg("AgentsStatsX", [screen.member.agentLabel || ""], screen.rev)
                onClicked: screen.stats.agentButton_triggeredHandler()
            }
        }
    }
}
