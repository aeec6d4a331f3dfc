import QtQuick
import Felt

// A caption and a value side by side; a long one takes more lines, never cut.
Row {
    id: row
    property var title: null
    property var value: null
    property string horizontalAlign: "left"
    property int size: 14
    property real titlePercentWidth: 50
    property real valuePercentWidth: 50
    property bool titleBold: false
    property bool valueBold: false
    property alias titleLabel: titleLabel
    property alias valueLabel: valueLabel
    width: 300
    height: Math.max(titleLabel.implicitHeight, valueLabel.implicitHeight) + 8
    LabelHelper {
        id: titleLabel
        width: row.width * row.titlePercentWidth / 100; height: row.height
        text: row.title === null ? "" : row.title
        size: row.size; bold: row.titleBold; color: "#A9AEB8"
        horizontalAlign: row.horizontalAlign
        fitsWords: true
    }
    LabelHelper {
        id: valueLabel
        width: row.width * row.valuePercentWidth / 100; height: row.height
        text: row.value === null ? "" : row.value
        size: row.size; bold: row.valueBold
        horizontalAlign: row.horizontalAlign
        identifies: true
        fitsWords: true
    }
}
