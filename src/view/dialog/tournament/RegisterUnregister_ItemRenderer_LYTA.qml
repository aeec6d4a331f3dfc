import QtQuick
import Felt

// One entrance option: check box, label and the entries the player holds with it
// (hidden at 0). Allowed and selected: gold and ticked; allowed: light; not allowed:
// grey with a disabled box. A row without data clears its texts.
Rectangle {
    id: row
    property var data_: null
    property bool selected: false
    signal triggered()
    readonly property bool allowed: data_ ? data_.allowed === true : false
    readonly property color textColor: !data_ || !allowed ? "#444444" : selected ? Theme.yellow : "#EEEEEE"
    height: 40
    radius: 8
    color: selected && allowed ? "#2E2A1C" : "#23252C"
    border.color: selected ? (allowed ? Theme.yellow : "#5E5640") : "#33363F"
    border.width: 1
    FormattedCheck {
        id: checkInput
        objectName: "checkInput"
        anchors.left: parent.left; anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        isSelected: row.data_ !== null && row.allowed && row.selected
        enabled: row.data_ !== null && row.allowed
        opacity: enabled ? 1 : 0.35
        activeFocusOnTab: false
    }
    LabelHelper {
        id: entranceLabel
        objectName: "entranceLabel"
        anchors.left: checkInput.right; anchors.leftMargin: 2
        anchors.right: hisTotalEntries.left; anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        text: row.data_ ? row.data_.label : ""
        size: 14; bold: row.selected && row.allowed
        color: row.textColor
        horizontalAlign: "left"
        elide: Text.ElideRight
    }
    Rectangle {
        id: hisTotalEntries
        objectName: "hisTotalEntries"
        property alias text: countText.text
        anchors.right: parent.right; anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: row.data_ !== null && row.data_.count > 0
        width: visible ? Math.max(24, countText.implicitWidth + 12) : 0; height: 22; radius: 11
        color: "transparent"
        border.color: row.textColor; border.width: 1
        LabelHelper { id: countText; anchors.centerIn: parent; text: row.data_ ? String(row.data_.count) : ""; size: 12; bold: true; color: row.textColor }
    }
    // The whole row takes the tap, above the check box.
    MouseArea { anchors.fill: parent; onClicked: row.triggered() }
}
