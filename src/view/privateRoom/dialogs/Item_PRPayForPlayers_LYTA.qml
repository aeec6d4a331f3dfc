import QtQuick
import Felt

// A host-paid gold account: the member's nickname, the gold added in total and the
// account's amount, and the button that puts more gold on it. Every text comes
// from the row's record (0 without one), so a reused row keeps no other account's.
Item {
    id: row
    required property var modelData
    required property int index
    readonly property int rev: Texts.revision
    objectName: "accountRow" + index
    height: 48
    Row {
        x: 12; width: parent.width - 24; height: parent.height
        LabelHelper { objectName: "nickname"; width: parent.width * 0.36; height: parent.height; text: row.modelData ? row.modelData.nickname : ""; size: 14; elide: Text.ElideRight; horizontalAlign: "left" }
        MoneyFormatLabel { objectName: "totalAdded"; width: parent.width * 0.22; height: parent.height; money: row.modelData ? row.modelData.totalAdded : 0; size: 14; horizontalAlign: "right" }
        MoneyFormatLabel { objectName: "amount"; width: parent.width * 0.22; height: parent.height; money: row.modelData ? row.modelData.amount : 0; size: 14; bold: true; horizontalAlign: "right" }
        Item {
            width: parent.width * 0.2; height: parent.height
            FormattedButton {
                objectName: "addGoldButton"
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                height: 32; size: 12
                text: Texts.get("AddGold", row.rev)
                Accessible.name: Texts.get("AddGold", row.rev) + " " + (row.modelData ? row.modelData.nickname : "")
                onClicked: PRPayForPlayersRowActions.addGold(row.modelData.roomTypeID, row.modelData.roomID,
                                                       row.modelData.nickname, row.modelData.playerID, row.modelData.id)
            }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; x: 10; width: parent.width - 20; height: 1; color: "#2A2D36" }
}
