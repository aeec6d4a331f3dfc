import QtQuick
import QtQuick.Controls.Basic
import Felt

// The theme's drop-down: a dark field with light text and a gold chevron, and
// a dark list. Entries (server names among them) are drawn as plain text.
ComboBox {
    id: box
    font.pixelSize: 13
    implicitHeight: 38
    background: Rectangle {
        radius: 6
        color: box.pressed ? "#33363F" : "#2A2D36"
        border.color: box.activeFocus ? Theme.yellow : "#4A4E59"
        border.width: 1
    }
    contentItem: LabelHelper {
        leftPadding: 12
        rightPadding: box.indicator ? box.indicator.width : 0
        text: box.displayText; size: box.font.pixelSize; color: box.enabled ? "#EEEEEE" : "#777A84"
        horizontalAlign: "left"; elide: Text.ElideRight
    }
    indicator: Icon {
        decorative: true
        x: box.mirrored ? 4 : box.width - width - 4
        y: (box.height - height) / 2
        width: 28; height: 28
        texture: "ic_expand_more_white_3x"
        color: Theme.yellow
    }
    delegate: ItemDelegate {
        id: entry
        required property var modelData
        required property int index
        width: box.width
        height: Math.max(40, implicitHeight)
        text: modelData
        highlighted: box.highlightedIndex === index
        Accessible.name: text
        background: Rectangle { color: entry.highlighted ? "#3A3D46" : "transparent" }
        contentItem: LabelHelper {
            text: entry.text; size: box.font.pixelSize
            color: box.currentIndex === entry.index ? Theme.yellow : "#EEEEEE"
            horizontalAlign: "left"; elide: Text.ElideRight
        }
    }
    popup.background: Rectangle { color: "#23252C"; border.color: "#4A4E59"; radius: 6 }
}
