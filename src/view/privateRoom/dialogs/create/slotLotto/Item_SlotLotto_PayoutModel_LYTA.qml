import QtQuick
import Felt

// One payout of a lottery table: the hand or match and what it pays.
Item {
    id: row
    property var model: null
    height: 26
    LabelHelper { objectName: "handValueLocalizedLabel"; width: parent.width * 0.7; height: parent.height; text: row.model ? row.model.handValueLocalized : ""; size: 13; horizontalAlign: "left" }
    LabelHelper { objectName: "payoutStringLabel"; x: parent.width * 0.7; width: parent.width * 0.3; height: parent.height; text: row.model ? row.model.payoutString : ""; size: 13; bold: true; color: Theme.yellow; horizontalAlign: "right" }
}
