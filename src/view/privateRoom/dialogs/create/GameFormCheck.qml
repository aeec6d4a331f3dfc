import QtQuick
import Felt

// A flag of a game form with its help icon.
Row {
    id: row
    property alias text: check.text
    property alias checked: check.checked
    property alias check: check
    property string helpName: ""
    signal toggled(bool checked)
    signal helpClicked()
    spacing: 6
    FormattedCheck {
        id: check
        objectName: row.objectName + "Box"
        width: row.width - 30
        size: 13
        onToggled: row.toggled(checked)
    }
    HelpIcon {
        objectName: row.objectName + "Help"
        width: 24; height: 30
        Accessible.name: row.helpName !== "" ? row.helpName : check.text
        onTriggered: row.helpClicked()
    }
}
