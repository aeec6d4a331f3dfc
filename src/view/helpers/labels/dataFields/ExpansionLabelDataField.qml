import QtQuick
import Felt

// A caption that expands to show its value; a completed touch anywhere on
// the field toggles it. It starts collapsed.
Item {
    id: field
    property var title: null
    property var value: null
    property string horizontalAlignTitle: "left"
    property string horizontalAlignValue: "left"
    property string currentStateVesk: ""
    property alias expandMoreIcon: expandMoreIcon
    property alias expandLessIcon: expandLessIcon
    property alias valueLabel: valueLabel
    width: 300
    Accessible.role: Accessible.Button
    Accessible.name: title === null ? "" : title
    Component.onCompleted: currentStateVesk = "less"
    implicitHeight: column.implicitHeight
    function toggle() { currentStateVesk = currentStateVesk === "more" ? "less" : "more" }

    Column {
    id: column
    width: field.width
    Item {
        width: field.width
        height: 36
        LabelHelper {
            anchors.left: parent.left; anchors.right: icons.left
            anchors.verticalCenter: parent.verticalCenter
            text: field.title === null ? "" : field.title
            size: 14; bold: true
            horizontalAlign: field.horizontalAlignTitle
        }
        Item {
            id: icons
            width: 32; height: 32
            anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
            ExpandMoreIcon { id: expandMoreIcon; anchors.fill: parent; visible: field.currentStateVesk !== "more"; enabled: false; color: Theme.yellow }
            ExpandLessIcon { id: expandLessIcon; anchors.fill: parent; visible: field.currentStateVesk === "more"; enabled: false; color: Theme.yellow }
        }
    }
    LabelHelper {
        id: valueLabel
        width: field.width
        visible: field.currentStateVesk === "more"
        text: field.value === null ? "" : field.value
        size: 13
        wrapMode: Text.WordWrap
        horizontalAlign: field.horizontalAlignValue
        bottomPadding: 8
    }
    }
    MouseArea {
        anchors.fill: parent
        z: 10
        preventStealing: true
        onReleased: field.toggle()
    }
}
