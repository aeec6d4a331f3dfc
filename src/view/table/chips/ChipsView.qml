import QtQuick
import Felt
import FeltScreens

// The look of a Chips box: the amount label and the stack, chips drawn over
// the label where they overlap.
Item {
    id: chipsView
    property var chips: null
    // The smallest design size its amount stays readable at, shown this small.
    property real readableSize: 0
    x: chips ? chips.x : 0
    y: chips ? chips.y : 0
    width: chips ? chips.width : 0
    height: chips ? chips.height : 0
    visible: chips ? chips.visible : false
    opacity: chips ? chips.alpha : 1

    Rectangle {
        visible: chipsView.chips && chipsView.chips.labelVisible
        x: chipsView.chips ? chipsView.chips.labelX : 0
        y: chipsView.chips ? chipsView.chips.labelY : 0
        width: chipsView.chips ? chipsView.chips.labelWidth : 0
        height: chipsView.chips ? chipsView.chips.labelHeight : 0
        radius: height / 2
        color: "black"
        opacity: chipsView.chips && chipsView.chips.isDrawBackgroundSkin ? 0.5 : 0
    }
    LabelHelper {
        visible: chipsView.chips && chipsView.chips.labelVisible
        x: chipsView.chips ? chipsView.chips.labelX : 0
        y: chipsView.chips ? chipsView.chips.labelY : 0
        width: chipsView.chips ? chipsView.chips.labelWidth : 0
        height: chipsView.chips ? chipsView.chips.labelHeight : 0
        text: chipsView.chips ? chipsView.chips.labelText : ""
        color: "white"
        bold: true
        size: Math.max(15, chipsView.readableSize)
    }
    // The chips, painted as one item that changes only with the amount.
    ChipStackPainter {
        x: chipsView.chips ? chipsView.chips.stackX : 0
        y: chipsView.chips ? chipsView.chips.stackY : 0
        chips: chipsView.chips
    }
}
