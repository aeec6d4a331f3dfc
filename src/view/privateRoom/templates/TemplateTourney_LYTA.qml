import QtQuick
import Felt

// One saved template: its name, Select and Delete.
Rectangle {
    id: row
    required property var modelData
    required property int index
    readonly property int rev: Texts.revision
    signal selected()
    signal deleted()
    height: 52; radius: 8
    color: "#1F232B"; border.color: "#2E333D"
    LabelHelper {
        objectName: "templateNameLabel"
        anchors.left: parent.left; anchors.leftMargin: 12; width: parent.width - 200
        anchors.verticalCenter: parent.verticalCenter
        text: row.modelData.templateName
        textFormat: Text.PlainText
        size: 14; color: "#EEEEEE"; horizontalAlign: "left"; elide: Text.ElideRight
    }
    Row {
        anchors.right: parent.right; anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        FormattedButton { objectName: "selectButton"; width: 84; height: 36; text: Texts.get("Select", row.rev); onClicked: row.selected() }
        FormattedButton { objectName: "deleteButton"; width: 84; height: 36; primary: false; text: Texts.get("Delete", row.rev); onClicked: row.deleted() }
    }
}
