import QtQuick
import Felt

// A row of the agents screen: delete icon (host, live agents only), id and name
// (grey once deleted) and a chevron; every text comes from the row's record.
Rectangle {
    id: row
    property var model: null
    property bool isHostOptionsVisible: false
    readonly property bool hasRecord: model !== null && model !== undefined
    readonly property bool isDeleted: hasRecord && model.isDeleted
    readonly property color textColor: isDeleted ? "#999999" : "#EEEEEE"
    signal triggered()
    signal deleteRequested()
    height: 50
    color: area.pressed ? "#2A2D36" : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: hasRecord ? model.agentName : ""
    Accessible.onPressAction: row.triggered()
    MouseArea { id: area; anchors.fill: parent; onClicked: row.triggered() }
    Row {
        x: 8; width: parent.width - 16; height: parent.height; spacing: 8
        // The icon's place stays while it is hidden, so the ids line up.
        Item {
            id: deleteSlot
            width: row.isHostOptionsVisible ? 36 : 0; height: parent.height
            DeleteIcon {
                id: deleteButton
                objectName: "deleteButton"
                anchors.fill: parent
                visible: row.hasRecord && !row.isDeleted && row.isHostOptionsVisible
                enabled: visible
                Accessible.name: Texts.get("Delete", Texts.revision) + " " + (row.hasRecord ? row.model.agentName : "")
                onTriggered: row.deleteRequested()
            }
        }
        LabelHelper {
            objectName: "agentIDLabel"
            width: 64; height: parent.height
            text: row.hasRecord ? row.model.agentIDText : ""
            size: 13; color: row.isDeleted ? row.textColor : "#9EA3AD"
            horizontalAlign: "left"
        }
        LabelHelper {
            objectName: "agentNameLabel"
            width: parent.width - 64 - 26 - deleteSlot.width - 24; height: parent.height
            text: row.hasRecord ? row.model.agentName : ""
            size: 14; color: row.textColor
            horizontalAlign: "left"
            elide: Text.ElideRight
        }
        ChevronRightIcon { objectName: "chevronRightButton"; decorative: true; width: 26; height: parent.height; color: "#9EA3AD" }
    }
    Rectangle { anchors.bottom: parent.bottom; x: 10; width: parent.width - 20; height: 1; color: "#2A2D36" }
}
