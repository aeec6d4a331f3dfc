import QtQuick
import Felt
import FeltScreens

// A host-paid gold account: the member's nickname, the gold added in total and the
// account's amount, and the button that puts more gold on it. Every text comes
// from the row's record (0 without one), so a reused row keeps no other account's.
Item {
    id: row
    required property var modelData
    required property int index
    readonly property int rev: Texts.revision
    objectName: "accountRow" + index
    height: Math.max(48, nickname.implicitHeight + 8)
    // The button takes the width its text needs at the row's end; the texts
    // share what is left, so it never covers an amount.
    FormattedButton {
        id: addGold
        objectName: "addGoldButton"
        anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, parent.width * 0.4); height: 32; size: 12
        leftPadding: 10; rightPadding: 10
        text: Texts.get("AddGold", row.rev)
        Accessible.name: Texts.get("AddGold", row.rev) + " " + (row.modelData ? row.modelData.nickname : "")
        onClicked: PRPayForPlayersRowActions.addGold(row.modelData.roomTypeID, row.modelData.roomID,
                                               row.modelData.nickname, row.modelData.playerID, row.modelData.id)
    }
    Row {
        id: texts
        anchors.left: parent.left; anchors.leftMargin: 12
        anchors.right: addGold.left; anchors.rightMargin: 8
        height: parent.height
        spacing: 4
        LabelHelper { id: nickname; objectName: "nickname"; width: (texts.width - 8) * 0.44; height: parent.height; text: row.modelData ? row.modelData.nickname : ""; size: 14; identifies: true; fitsWords: true; horizontalAlign: "left" }
        MoneyFormatLabel { objectName: "totalAdded"; width: (texts.width - 8) * 0.28; height: parent.height; money: row.modelData ? row.modelData.totalAdded : 0; size: 14; horizontalAlign: "right" }
        MoneyFormatLabel { objectName: "amount"; width: (texts.width - 8) * 0.28; height: parent.height; money: row.modelData ? row.modelData.amount : 0; size: 14; bold: true; horizontalAlign: "right" }
    }
    Rectangle { anchors.bottom: parent.bottom; x: 10; width: parent.width - 20; height: 1; color: "#2A2D36" }
}
