import QtQuick
import Felt

// One game type of the jackpot form: a check box that writes its state back
// into the row when the host changes it.
Item {
    id: row
    property var model: null
    signal changed(bool selected)
    height: 36
    FormattedCheck {
        id: check
        objectName: "check"
        anchors.fill: parent
        size: 13
        text: row.model ? row.model.label : ""
        checked: row.model ? row.model.isSelected : false
        onToggled: row.changed(checked)
    }
}
