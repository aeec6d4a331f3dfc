import QtQuick
import Felt

// A member of the members' list: avatar, nickname, member id and role. Every text
// comes from the row's record, so a reused row never keeps another member's.
Rectangle {
    id: row
    required property var modelData
    required property int index
    objectName: "memberRow" + index
    height: 52
    color: "transparent"
    Accessible.role: Accessible.StaticText
    Accessible.name: modelData.nickname
    Row {
        x: 12; width: parent.width - 24; height: parent.height
        Item {
            width: parent.width * 0.5; height: parent.height
            AvatarDisplay { id: avatar; y: 6; width: 40; height: 40; source: row.modelData.avatar }
            LabelHelper { objectName: "nickname"; x: 48; width: parent.width - 52; height: parent.height; text: row.modelData.nickname; size: 13; color: "#EEEEEE"; horizontalAlign: "left"; elide: Text.ElideRight }
        }
        LabelHelper { objectName: "roomPlayerID"; width: parent.width * 0.25; height: parent.height; text: row.modelData.roomPlayerID; size: 13; color: "#AEB2BB"; horizontalAlign: "left" }
        LabelHelper { objectName: "role"; width: parent.width * 0.25; height: parent.height; text: row.modelData.role; size: 13; color: "#AEB2BB"; horizontalAlign: "left"; elide: Text.ElideRight }
    }
    Rectangle { anchors.bottom: parent.bottom; x: 10; width: parent.width - 20; height: 1; color: "#2A2D36" }
}
