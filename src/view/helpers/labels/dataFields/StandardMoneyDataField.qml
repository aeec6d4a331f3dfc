import QtQuick
import Felt

// A caption and an amount of money.
Row {
    id: row
    property var title: null
    property real money: 0
    property string titleHorizontalAlign: "left"
    property string moneyHorizontalAlign: "left"
    property int size: 14
    property color color: Theme.defaultTextColor
    property alias moneyLabel: moneyLabel
    width: 300
    height: moneyLabel.implicitHeight + 8
    LabelHelper {
        width: row.width / 2; height: row.height
        text: row.title === null ? "" : row.title
        size: row.size; color: row.color
        horizontalAlign: row.titleHorizontalAlign
    }
    MoneyFormatLabel {
        id: moneyLabel
        width: row.width / 2; height: row.height
        money: row.money
        size: row.size; color: row.color; bold: true
        horizontalAlign: row.moneyHorizontalAlign
    }
}
