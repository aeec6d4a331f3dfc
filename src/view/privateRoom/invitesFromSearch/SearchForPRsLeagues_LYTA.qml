import QtQuick
import Felt

// A found room: its id and name from the record, and a chevron; a tap opens it.
Rectangle {
    id: row
    property var model: null
    readonly property bool hasRecord: model !== null && model !== undefined
    signal triggered()
    height: 50
    color: area.pressed ? "#2A2D36" : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: hasRecord ? model.roomName : ""
    Accessible.onPressAction: row.triggered()
    MouseArea { id: area; anchors.fill: parent; onClicked: row.triggered() }
    Row {
        x: 16; width: parent.width - 32; height: parent.height; spacing: 8
        LabelHelper {
            objectName: "idLabel"
            width: 70; height: parent.height
            text: row.hasRecord ? row.model.roomID : ""
            size: 13; color: "#9EA3AD"; horizontalAlign: "left"
        }
        LabelHelper {
            objectName: "roomNameLabel"
            width: parent.width - 70 - 26 - 16; height: parent.height
            text: row.hasRecord ? row.model.roomName : ""
            size: 14; color: "#EEEEEE"; horizontalAlign: "left"; elide: Text.ElideRight
        }
        ChevronRightIcon { decorative: true; width: 26; height: parent.height; color: "#9EA3AD" }
    }
    Rectangle { anchors.bottom: parent.bottom; x: 10; width: parent.width - 20; height: 1; color: "#2A2D36" }
}
