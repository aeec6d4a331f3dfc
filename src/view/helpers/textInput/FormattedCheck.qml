import QtQuick
import Felt
import QtQuick.Controls.Basic

// The theme's check box.
CheckBox {
    id: check
    property bool isSelected: checked
    onIsSelectedChanged: checked = isSelected
    onCheckedChanged: isSelected = checked
    property int size: 12
    property color color: Theme.defaultTextColor
    property bool bold: false
    property string fontFamily: Theme.fontFamily
    Accessible.name: text
    indicator: Rectangle {
        implicitWidth: 22; implicitHeight: 22
        x: check.leftPadding
        y: (check.height - height) / 2
        radius: 5
        color: check.checked ? Theme.yellow : "#1A1C22"
        border.color: check.checked ? Theme.yellow : "#6B7080"
        border.width: 1.5
        LabelHelper { anchors.centerIn: parent; text: check.checked ? "✓" : ""; color: "#1B1B1B"; size: 15; bold: true }
    }
    contentItem: LabelHelper {
        leftPadding: check.indicator.width + 8
        text: check.text
        size: check.size; color: check.color; bold: check.bold; fontFamily: check.fontFamily
        horizontalAlign: "left"
    }
}
