import QtQuick
import Felt

// One blind level: its number, the blinds, the ante and its minutes; a row
// without data shows nothing.
Item {
    id: row
    property var rowData: null
    function field(k) { return row.rowData && row.rowData[k] !== undefined ? String(row.rowData[k]) : "" }
    width: parent ? parent.width : 300
    height: 30
    LabelHelper { objectName: "levelLabel"; width: parent.width * 0.2; height: 30; text: row.field("levelLabel"); size: 13; bold: true; color: Theme.yellow; horizontalAlign: "left" }
    LabelHelper { objectName: "blindsLabel"; x: parent.width * 0.2; width: parent.width * 0.36; height: 30; text: row.field("blindsLabel"); size: 13; color: "#F2F3F5"; horizontalAlign: "left" }
    LabelHelper { objectName: "anteLabel"; x: parent.width * 0.56; width: parent.width * 0.22; height: 30; text: row.field("anteLabel"); size: 13; color: "#D5D8DE"; horizontalAlign: "right" }
    LabelHelper { objectName: "minuteLabel"; x: parent.width * 0.78; width: parent.width * 0.22; height: 30; text: row.field("minuteLabel"); size: 13; color: "#D5D8DE"; horizontalAlign: "right" }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#262B36" }
}
