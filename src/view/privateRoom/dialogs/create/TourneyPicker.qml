import QtQuick
import Felt

// A picker of a tournament form; the form keeps the chosen index under its name.
Column {
    id: group
    property QtObject form: null
    property string name: ""
    property string caption: ""
    property var model: []
    spacing: 4
    width: parent ? parent.width : 300
    LabelHelper { text: group.caption; size: 12; color: "#AEB2BB"; horizontalAlign: "left" }
    ThemedComboBox {
        id: box
        objectName: group.name
        width: parent.width; height: 38
        model: group.model
        currentIndex: group.form && group.form.fields[group.name] !== undefined ? group.form.fields[group.name] : 0
        Accessible.name: group.caption
        onActivated: (i) => group.form.setField(group.name, i)
    }
}
