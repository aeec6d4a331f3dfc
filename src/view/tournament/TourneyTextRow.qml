import QtQuick
import Felt

// A list row of up to three labels (rank, player, amount) with a hairline below;
// a row given no data shows nothing.
Rectangle {
    id: row
    property var rowData: null
    property string rankKey: ""
    property string playerKey: ""
    property string amountKey: ""
    property string detailKey: ""
    property color playerColor: "#F2F3F5"
    width: parent ? parent.width : 300
    height: detail.visible ? 54 : 40
    color: "transparent"
    function field(k) { return row.rowData && k !== "" && row.rowData[k] !== undefined ? String(row.rowData[k]) : "" }
    LabelHelper {
        id: rank; objectName: "rankLabel"
        x: 14; width: 48; height: 40
        text: row.field(row.rankKey); size: 13; bold: true; color: Theme.yellow; horizontalAlign: "left"
    }
    LabelHelper {
        objectName: "playerLabel"
        x: row.rankKey !== "" ? 66 : 14; height: 40
        width: row.width - x - (amount.visible ? amount.width + 18 : 14)
        text: row.field(row.playerKey); size: 14; color: row.playerColor; horizontalAlign: "left"; elide: Text.ElideRight
    }
    LabelHelper {
        id: amount; objectName: "amountLabel"
        visible: text !== ""
        anchors.right: parent.right; anchors.rightMargin: 14
        width: Math.min(implicitWidth, row.width * 0.45); height: 40
        text: row.field(row.amountKey); size: 13; bold: true; color: "#7CE38B"; horizontalAlign: "right"; elide: Text.ElideRight
    }
    LabelHelper {
        id: detail; objectName: "detailLabel"
        visible: text !== ""
        x: 66; y: 32; width: row.width - 80; height: 16
        text: row.field(row.detailKey); size: 11; color: "#8E94A0"; horizontalAlign: "left"; elide: Text.ElideRight
    }
    Rectangle { anchors.bottom: parent.bottom; x: 14; width: parent.width - 28; height: 1; color: "#262B36" }
}
