import QtQuick
import Felt

// An agent to assign the member to: id and name (grey once deleted) and the assign
// button, off for a deleted agent. The button raises ASSIGN_AGENT with the record.
Rectangle {
    id: row
    property var model: null
    readonly property bool hasRecord: model !== null && model !== undefined
    readonly property bool isDeleted: hasRecord && model.isDeleted
    readonly property color textColor: isDeleted ? "#999999" : "#EEEEEE"
    signal assignAgent()
    height: 54
    color: "transparent"
    Row {
        x: 16; width: parent.width - 32; height: parent.height; spacing: 8
        LabelHelper {
            objectName: "agentIDLabel"
            width: 64; height: parent.height
            text: row.hasRecord ? row.model.agentIDText : ""
            size: 13; color: row.isDeleted ? row.textColor : "#9EA3AD"; horizontalAlign: "left"
        }
        LabelHelper {
            objectName: "agentNameLabel"
            width: parent.width - 64 - 110 - 16; height: parent.height
            text: row.hasRecord ? row.model.agentName : ""
            size: 14; color: row.textColor; horizontalAlign: "left"; elide: Text.ElideRight
        }
        FormattedButton {
            objectName: "addAgent"
            anchors.verticalCenter: parent.verticalCenter
            width: 110; height: 38
            enabled: row.hasRecord && !row.isDeleted
            opacity: enabled ? 1 : 0.4
            text: Texts.get("Assign", Texts.revision)
            Accessible.name: text + " " + (row.hasRecord ? row.model.agentName : "")
            onClicked: row.assignAgent()
        }
    }
    Rectangle { anchors.bottom: parent.bottom; x: 10; width: parent.width - 20; height: 1; color: "#2A2D36" }
}
