import QtQuick
import Felt

// A member of the chips list: nickname, role, total added and amount, with add
// chips for every viewer here and remove chips and the sub-host toggle for the host.
Rectangle {
    id: row
    required property var modelData
    required property int index
    property bool isHostOptionsVisible: false
    property int roleID: -1
    signal addTriggered()
    signal deleteTriggered()
    signal roleTriggered()
    readonly property int rev: Texts.revision
    objectName: "chipsRow" + index
    height: column.height + 12
    color: "transparent"
    Column {
        id: column
        x: 12; y: 6; width: parent.width - 24; spacing: 6
        Row {
            width: parent.width; height: 24
            LabelHelper { objectName: "nickname"; width: parent.width * 0.34; height: parent.height; text: row.modelData.nickname; size: 13; bold: true; color: "#EEEEEE"; horizontalAlign: "left"; elide: Text.ElideRight }
            LabelHelper { objectName: "role"; width: parent.width * 0.2; height: parent.height; text: row.modelData.role; size: 12; color: "#AEB2BB"; horizontalAlign: "left"; elide: Text.ElideRight }
            MoneyFormatLabel { objectName: "totalAdded"; width: parent.width * 0.23; height: parent.height; money: row.modelData.totalAdded; size: 12; horizontalAlign: "left" }
            MoneyFormatLabel { objectName: "amount"; width: parent.width * 0.23; height: parent.height; money: row.modelData.amount; size: 12; bold: true; horizontalAlign: "left" }
        }
        // A button that does not fit beside the others goes to the next line.
        Flow {
            width: parent.width; spacing: 8
            FormattedButton { objectName: "addChipsButton"; height: 32; size: 12; text: Texts.get("AddChips", row.rev); onClicked: row.addTriggered() }
            FormattedButton {
                objectName: "deleteChipsButton"
                visible: row.isHostOptionsVisible
                height: 32; size: 12; primary: false
                enabled: row.modelData.deleteEnabled
                text: Texts.get("DeleteChips", row.rev)
                onClicked: row.deleteTriggered()
            }
            FormattedButton {
                objectName: "updateRoleButton"
                visible: row.isHostOptionsVisible
                height: 32; size: 12; primary: false
                enabled: row.modelData.roleEnabled
                opacity: enabled ? 1 : 0.4
                text: Texts.get(row.modelData.roleButtonKey, row.rev)
                onClicked: row.roleTriggered()
            }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; x: 10; width: parent.width - 20; height: 1; color: "#2A2D36" }
}
