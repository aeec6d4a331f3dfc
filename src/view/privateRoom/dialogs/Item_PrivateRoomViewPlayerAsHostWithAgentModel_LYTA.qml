import QtQuick
import Felt

// A member of the host's list: nickname, role, total added, amount and agent; the
// sub-host toggle and the agent reset, which only the host has.
Rectangle {
    id: row
    required property var modelData
    required property int index
    property bool isHostOptionsVisible: false
    signal roleTriggered()
    signal resetTriggered()
    signal assignTriggered()
    signal agentTriggered()
    readonly property int rev: Texts.revision
    objectName: "memberRow" + index
    height: content.height + 12
    color: "transparent"
    Column {
        id: content
        x: 12; y: 6; width: parent.width - 24; spacing: 4
        Row {
            width: parent.width; height: 24
            LabelHelper { objectName: "nickname"; width: parent.width * 0.34; height: parent.height; text: row.modelData.nickname; size: 13; bold: true; color: "#EEEEEE"; horizontalAlign: "left"; elide: Text.ElideRight }
            LabelHelper { objectName: "role"; width: parent.width * 0.2; height: parent.height; text: row.modelData.role; size: 12; color: "#AEB2BB"; horizontalAlign: "left"; elide: Text.ElideRight }
            MoneyFormatLabel { objectName: "totalAdded"; width: parent.width * 0.23; height: parent.height; money: row.modelData.totalAdded; size: 12; horizontalAlign: "left" }
            MoneyFormatLabel { objectName: "amount"; width: parent.width * 0.23; height: parent.height; money: row.modelData.amount; size: 12; bold: true; horizontalAlign: "left" }
        }
        // The agent's name opens his statistics; a member without an agent shows none.
        Row {
            width: parent.width; height: 26; spacing: 6
            LabelHelper {
                objectName: "agentLabel"
                width: implicitWidth; height: parent.height
                text: Texts.get("Agent", row.rev) + ":" + (row.modelData.isAgent ? "" : " " + Texts.get("NoAgent", row.rev))
                size: 11; color: row.modelData.isAgent ? "#C9CCD3" : "#7E828C"; horizontalAlign: "left"
            }
            FormattedButton {
                objectName: "agentButton"
                visible: row.modelData.isAgent
                height: 24; size: 11; primary: false
                text: row.modelData.isAgent ? row.modelData.agentName : ""
                Accessible.name: Texts.arg("AgentsStatsX", [text], row.rev)
                onClicked: row.agentTriggered()
            }
        }
        // The host's controls wrap on a narrow stage.
        Flow {
            visible: row.isHostOptionsVisible
            width: parent.width; spacing: 8
            FormattedButton {
                objectName: "updateRoleButton"
                height: 30; size: 12; primary: false
                enabled: row.modelData.roleEnabled
                opacity: enabled ? 1 : 0.4
                text: Texts.get(row.modelData.roleButtonKey, row.rev)
                onClicked: row.roleTriggered()
            }
            FormattedButton {
                objectName: "assignAgentButton"
                height: 30; size: 12; primary: false
                enabled: row.modelData.assignEnabled
                text: Texts.get("AssignAgent", row.rev)
                Accessible.name: text + " " + row.modelData.nickname
                onClicked: row.assignTriggered()
            }
            FormattedButton {
                objectName: "resetAgentButton"
                height: 30; size: 12; primary: false
                visible: row.modelData.isAgent
                enabled: row.modelData.resetEnabled
                text: Texts.get("ResetAgent", row.rev)
                onClicked: row.resetTriggered()
            }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; x: 10; width: parent.width - 20; height: 1; color: "#2A2D36" }
}
