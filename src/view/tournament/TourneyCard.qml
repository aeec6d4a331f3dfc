import QtQuick
import Felt

// A rounded panel with an optional caption, holding a column of rows.
Rectangle {
    id: card
    property string caption: ""
    default property alias content: column.data
    width: parent ? parent.width : 320
    height: column.y + column.height + 12
    radius: 12
    color: "#1C2029"
    border.color: "#262B36"
    LabelHelper {
        id: captionLabel
        visible: card.caption !== ""
        x: 14; y: 10
        text: card.caption.toUpperCase()
        size: 11; bold: true; color: "#8E94A0"
    }
    Column {
        id: column
        x: 14; y: card.caption !== "" ? 32 : 12
        width: card.width - 28
        spacing: 8
    }
}
