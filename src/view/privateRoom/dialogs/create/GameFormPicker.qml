import QtQuick
import QtQuick.Controls.Basic
import Felt

// A picker of a game form: its caption over a drop-down of fixed entries.
Column {
    id: group
    property string caption: ""
    property alias model: picker.model
    property alias currentIndex: picker.currentIndex
    property alias picker: picker
    signal activated(int index)
    spacing: 4
    LabelHelper { text: group.caption; size: 12; color: "#AEB2BB"; horizontalAlign: "left"; width: parent.width }
    ComboBox {
        id: picker
        width: parent.width; height: 38
        font.pixelSize: 13
        Accessible.name: group.caption
        onActivated: (i) => group.activated(i)
        contentItem: LabelHelper { leftPadding: 12; text: picker.displayText; size: 13; color: "#1B1B1B"; horizontalAlign: "left"; elide: Text.ElideRight }
        delegate: ItemDelegate {
            required property var modelData
            required property int index
            width: picker.width
            highlighted: picker.highlightedIndex === index
            Accessible.name: modelData
            contentItem: LabelHelper { text: modelData; size: 13; color: "#1B1B1B"; horizontalAlign: "left" }
        }
    }
}
