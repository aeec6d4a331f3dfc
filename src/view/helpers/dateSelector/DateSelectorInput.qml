import QtQuick
import Felt
import FeltScreens
import QtQuick.Controls.Basic

// A read-only field that opens the date dialog; the chosen date is kept in
// `dateSelected` before the field's text changes.
Item {
    id: group
    property string prompt: ""
    property int size: 12
    property color color: Theme.defaultTextColor
    property bool bold: false
    property string font: Theme.fontFamily
    property var dateSelected: null
    property alias input: input
    property alias textInput: input
    implicitWidth: 240
    implicitHeight: 40
    Accessible.role: Accessible.Button
    Accessible.name: prompt

    function dialogCallback(date) {
        dateSelected = date
        input.text = Formats.dateText(date)
    }
    function open() {
        // The wheels start on the chosen date, or today before any choice.
        var start = { prompt: group.prompt }
        if (dateSelected) start.value = dateSelected
        var d = PopupManager.pop("DialogDateSelector", start)
        if (d) d.chosen.connect(group.dialogCallback)
        return d
    }

    TextField {
        id: input
        anchors.fill: parent
        readOnly: true
        placeholderText: group.prompt
        placeholderTextColor: "#7D828C"
        color: group.color
        font.family: group.font
        font.pixelSize: group.size
        font.bold: group.bold
        horizontalAlignment: TextInput.AlignHCenter
        rightPadding: 32
        background: Rectangle { radius: 8; color: "#1A1C22"; border.color: "#3E424D" }
    }
    ExpandMoreIcon {
        width: 24; height: 24
        anchors.right: parent.right; anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        enabled: false
    }
    MouseArea { anchors.fill: parent; preventStealing: true; onReleased: group.open() }
}
