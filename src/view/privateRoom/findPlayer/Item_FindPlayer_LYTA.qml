import QtQuick
import Felt

// One member found: role, nickname, chips added in total, current amount, the
// banned marker (red with the nickname) and a chevron; a tap opens the member.
Rectangle {
    id: row
    property var member: ({})
    signal tapped()
    height: 46
    color: area.pressed ? "#2A2D36" : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: (member.nickname || "") + " " + (member.role || "")
    Accessible.onPressAction: row.tapped()
    Row {
        x: 12; width: parent.width - 44; height: parent.height; spacing: 6
        LabelHelper { objectName: "roleLabel"; width: parent.width * 0.18; height: parent.height; text: row.member.role || ""; size: 12; color: "#9EA3AD"; horizontalAlign: "left"; elide: Text.ElideRight }
        LabelHelper { objectName: "nicknameLabel"; width: parent.width * 0.32; height: parent.height; text: row.member.nickname || ""; size: 14; color: row.member.nicknameColor || "#EEEEEE"; horizontalAlign: "left"; elide: Text.ElideRight }
        LabelHelper { objectName: "totalAdded"; width: parent.width * 0.18; height: parent.height; text: row.member.totalAdded || "0"; size: 13; horizontalAlign: "right" }
        LabelHelper { objectName: "amount"; width: parent.width * 0.18; height: parent.height; text: row.member.amount || "0"; size: 13; bold: true; horizontalAlign: "right" }
        LabelHelper { objectName: "bannedLabel"; width: parent.width * 0.14 - 24; height: parent.height; text: row.member.banned || ""; size: 12; bold: true; color: row.member.bannedColor || "#EEEEEE"; horizontalAlign: "right" }
    }
    ChevronRightIcon { anchors.right: parent.right; anchors.rightMargin: 6; width: 26; height: parent.height; color: "#9EA3AD" }
    Rectangle { anchors.bottom: parent.bottom; x: 10; width: parent.width - 20; height: 1; color: "#2A2D36" }
    MouseArea { id: area; anchors.fill: parent; onClicked: row.tapped() }
}
