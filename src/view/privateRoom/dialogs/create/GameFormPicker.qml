import QtQuick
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
    ThemedComboBox {
        id: picker
        width: parent.width; height: 38
        Accessible.name: group.caption
        onActivated: (i) => group.activated(i)
    }
}
