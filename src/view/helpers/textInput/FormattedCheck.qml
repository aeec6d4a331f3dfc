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
    property real padding: 6
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    // What a saved form keeps of it is `checked`.
    readonly property bool checkable: true
    readonly property bool pressed: area.pressed
    readonly property bool down: area.pressed
    readonly property Item indicator: box
    readonly property Item contentItem: label
    // A person's tick or untick, by touch, key or assistive technology;
    // `checked` set by a binding raises neither.
    signal toggled()
    signal clicked()
    function toggle() { checked = !checked }
    function press() {
        if (!enabled)
            return
        toggle()
        toggled()
        clicked()
    }

    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(label.implicitHeight, box.implicitHeight) + topPadding + bottomPadding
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
        implicitWidth: 22; implicitHeight: 22
        width: implicitWidth; height: implicitHeight
        x: check.leftPadding
        y: (check.height - height) / 2
        radius: 5
        color: check.checked ? Theme.yellow : "#1A1C22"
        border.color: check.checked ? Theme.yellow : "#6B7080"
        border.width: 1.5
        LabelHelper { anchors.centerIn: parent; text: check.checked ? "✓" : ""; color: "#1B1B1B"; size: 15; bold: true; Accessible.ignored: true }
    }
    LabelHelper {
        id: label
        x: check.leftPadding
        y: check.topPadding
        width: Math.max(0, check.width - check.leftPadding - check.rightPadding)
        height: Math.max(0, check.height - check.topPadding - check.bottomPadding)
        leftPadding: box.width + 8
        text: check.text
        size: check.size; color: check.color; bold: check.bold; fontFamily: check.fontFamily
        horizontalAlign: "left"
        Accessible.ignored: true
    }
    TouchArea {
        id: area
        onClicked: check.press()
    }
}
