import QtQuick
import Felt

// One player of an agent: nickname, rake and lottery net (coloured by its sign).
Rectangle {
    id: row
    property var model: null
    readonly property bool hasRecord: model !== null && model !== undefined
    height: 44
    color: "transparent"
    Row {
        x: 16; width: parent.width - 32; height: parent.height; spacing: 6
        LabelHelper {
            objectName: "nicknameLabel"
            width: parent.width * 0.44; height: parent.height
            text: row.hasRecord ? row.model.nickname : ""
            size: 13; color: "#EEEEEE"; horizontalAlign: "left"; elide: Text.ElideRight
        }
        MoneyFormatLabel {
            objectName: "rakeLabel"
            width: parent.width * 0.28 - 6; height: parent.height
            money: row.hasRecord ? row.model.rakeTotal : 0
            size: 13; color: "#C9CCD3"; horizontalAlign: "right"
        }
        MoneyFormatLabel {
            objectName: "lottoLabel"
            width: parent.width * 0.28 - 6; height: parent.height
            money: row.hasRecord ? row.model.slotLottoNet : 0
            size: 13; color: row.hasRecord ? row.model.lottoColor : "#EEEEEE"; horizontalAlign: "right"
        }
    }
    Rectangle { anchors.bottom: parent.bottom; x: 10; width: parent.width - 20; height: 1; color: "#2A2D36" }
}
