import QtQuick
import Felt

// One member found: nickname and role, the banned marker (red with the
// nickname), the chips added in total and the current amount, each under its
// caption, and a chevron; a tap opens the member.
Rectangle {
    id: row
    property var member: ({})
    signal tapped()
    height: 54
    color: area.pressed ? "#2A2D36" : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: (member.nickname || "") + " " + (member.role || "")
    Accessible.onPressAction: row.tapped()
    Item {
        x: 12; width: parent.width - 44; height: parent.height
        // Who: nickname, role, banned.
        Row {
            y: 6; width: parent.width; height: 20; spacing: 6
            LabelHelper { objectName: "nicknameLabel"; width: parent.width * 0.46; height: parent.height; text: row.member.nickname || ""; size: 14; bold: true; color: row.member.nicknameColor || "#EEEEEE"; horizontalAlign: "left"; elide: Text.ElideRight }
            LabelHelper { objectName: "roleLabel"; width: parent.width * 0.28; height: parent.height; text: row.member.role || ""; size: 12; color: "#9EA3AD"; horizontalAlign: "left"; elide: Text.ElideRight }
            LabelHelper { objectName: "bannedLabel"; width: parent.width * 0.26 - 12; height: parent.height; text: row.member.banned || ""; size: 12; bold: true; color: row.member.bannedColor || "#EEEEEE"; horizontalAlign: "right"; elide: Text.ElideRight }
        }
        // The two amounts, each named.
        Row {
            y: 30; width: parent.width; height: 18; spacing: 6
            Row {
                width: (parent.width - 6) / 2; height: parent.height; spacing: 4
                LabelHelper { id: addedCaption; objectName: "totalAddedCaption"; width: Math.min(implicitWidth, parent.width * 0.6); height: parent.height; text: Texts.get("TotalAdded", Texts.revision); size: 11; color: "#9EA3AD"; horizontalAlign: "left"; elide: Text.ElideRight }
                LabelHelper { objectName: "totalAdded"; width: parent.width - addedCaption.width - 4; height: parent.height; text: row.member.totalAdded || "0"; size: 13; horizontalAlign: "left"; elide: Text.ElideRight }
            }
            Row {
                width: (parent.width - 6) / 2; height: parent.height; spacing: 4
                LabelHelper { id: amountCaption; objectName: "amountCaption"; width: Math.min(implicitWidth, parent.width * 0.6); height: parent.height; text: Texts.get("Amount", Texts.revision); size: 11; color: "#9EA3AD"; horizontalAlign: "left"; elide: Text.ElideRight }
                LabelHelper { objectName: "amount"; width: parent.width - amountCaption.width - 4; height: parent.height; text: row.member.amount || "0"; size: 13; bold: true; horizontalAlign: "left"; elide: Text.ElideRight }
            }
        }
    }
    ChevronRightIcon { decorative: true; anchors.right: parent.right; anchors.rightMargin: 6; width: 26; height: parent.height; color: "#9EA3AD" }
    Rectangle { anchors.bottom: parent.bottom; x: 10; width: parent.width - 20; height: 1; color: "#2A2D36" }
    MouseArea { id: area; anchors.fill: parent; onClicked: row.tapped() }
}
