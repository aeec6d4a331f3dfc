import QtQuick
import Felt

// A box of a tournament form, bound to the form's field of its name, with an
// optional help icon.
Row {
    id: row
    property QtObject form: null
    property string name: ""
    property string text: ""
    property bool hasHelp: false
    signal toggled(bool on)
    spacing: 6
    width: parent ? parent.width : 300
    FormattedCheck {
        id: box
        objectName: row.name
        width: row.width - (row.hasHelp ? 40 : 0)
        text: row.text
        Accessible.name: row.text
        checked: row.form ? row.form.fields[row.name] === true : false
        onToggled: row.toggled(checked)
    }
    HelpIcon {
        visible: row.hasHelp
        objectName: row.name + "_help"
        width: 28; height: 30
        Accessible.name: row.text
        onTriggered: row.form.help(row.name)
    }
    onToggled: (on) => form.setField(name, on)
}
