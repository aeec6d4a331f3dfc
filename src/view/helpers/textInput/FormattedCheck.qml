import QtQuick
import Felt

// The theme's check box. Drawn from plain Qt Quick items, as the buttons are:
// the login dialog on the way to home holds one, and the controls library
// would be loaded for it.
Item {
    id: check
    property bool checked: false
    property bool isSelected: checked
    onIsSelectedChanged: checked = isSelected
    onCheckedChanged: isSelected = checked
    property string text: ""
    property int size: 12
    property color color: Theme.defaultTextColor
    property bool bold: false
    property string fontFamily: Theme.fontFamily
    readonly property real padding: 6
    // What a saved form keeps of it is `checked`.
    readonly property bool checkable: true
    // A person's tick or untick, by touch, key or assistive technology; a
    // binding that sets `checked` doesn't raise it.
    signal toggled()
    function press() {
        if (!enabled)
            return
        checked = !checked
        toggled()
    }

    implicitWidth: label.implicitWidth + 2 * padding
    implicitHeight: Math.max(label.implicitHeight, box.height) + 2 * padding
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: press()
    Accessible.onToggleAction: press()
    // A held key ticks once.
    Keys.onSpacePressed: (event) => { if (!event.isAutoRepeat) press() }

    Rectangle {
        id: box
        width: 22; height: 22
        x: check.padding
        y: (check.height - height) / 2
        radius: 5
        color: check.checked ? Theme.yellow : "#1A1C22"
        border.color: check.checked ? Theme.yellow : "#6B7080"
        border.width: 1.5
        LabelHelper { anchors.centerIn: parent; text: check.checked ? "✓" : ""; color: "#1B1B1B"; size: 15; bold: true; Accessible.ignored: true }
    }
    LabelHelper {
        id: label
        x: check.padding
        y: check.padding
        width: Math.max(0, check.width - 2 * check.padding)
        height: Math.max(0, check.height - 2 * check.padding)
        leftPadding: box.width + 8
        text: check.text
        size: check.size; color: check.color; bold: check.bold; fontFamily: check.fontFamily
        horizontalAlign: "left"
        Accessible.ignored: true
    }
    TouchArea {
        onClicked: check.press()
    }
}
