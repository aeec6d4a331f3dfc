import QtQuick
import Felt

// One jackpot of the host's list: its id, its name, whether it is live, and a
// chevron. A tap opens its definition; a long press does nothing.
Rectangle {
    id: row
    property var bbj: null
    signal tapped()
    height: 48
    color: touch.pressed ? "#2A2D36" : "#1F2129"
    Accessible.role: Accessible.Button
    Accessible.name: bbj ? bbj.bbjName : ""
    Accessible.onPressAction: row.tapped()
    Row {
        x: 12; width: parent.width - 24; height: parent.height; spacing: 10
        LabelHelper { objectName: "bbjID"; width: 44; height: parent.height; text: row.bbj ? row.bbj.bbjID : ""; size: 13; color: "#AEB2BB"; horizontalAlign: "left" }
        LabelHelper { objectName: "bbjName"; width: parent.width - 44 - 84 - 24 - 30; height: parent.height; text: row.bbj ? row.bbj.bbjName : ""; size: 13; horizontalAlign: "left"; elide: Text.ElideRight }
        LabelHelper { objectName: "isLive"; width: 84; height: parent.height; text: row.bbj ? Texts.get(row.bbj.isLive ? "BBJLive" : "BBJNotLive", Texts.revision) : ""; size: 13; color: row.bbj && row.bbj.isLive ? "#6FCF97" : "#AEB2BB"; elide: Text.ElideRight }
        ChevronRightIcon { decorative: true; width: 24; height: parent.height }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#2E313A" }
    MouseArea {
        id: touch
        anchors.fill: parent
        // A touch recognised as a long press neither triggers nor selects.
        property bool longPressed: false
        onPressed: longPressed = false
        onPressAndHold: longPressed = true
        onClicked: if (!longPressed) row.tapped()
    }
}
