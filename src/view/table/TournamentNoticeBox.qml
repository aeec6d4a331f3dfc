import QtQuick
import Felt

// The look the tournament notices share: a caption over its text on a dark
// plate, no wider than the room it is given (its lines wrap). Touches pass
// through to the table.
Rectangle {
    id: box
    property string caption
    property string text
    property alias captionLabel: captionLabel
    property alias textLabel: textLabel
    property real maxWidth: Infinity
    readonly property real wanted: Math.max(captionLabel.implicitWidth, textLabel.implicitWidth) + 32
    width: Math.min(maxWidth, Math.max(260, wanted))
    height: column.implicitHeight + 20
    radius: 10
    color: "#D9101216"
    border.color: Theme.yellow; border.width: 1
    Column {
        id: column
        anchors.centerIn: parent
        width: box.width - 32
        spacing: 4
        LabelHelper { id: captionLabel; objectName: "captionLabel"; width: parent.width; wrapMode: Text.WordWrap
            text: box.caption; size: 15; bold: true; color: Theme.yellow }
        LabelHelper { id: textLabel; objectName: "textLabel"; width: parent.width; wrapMode: Text.WordWrap
            text: box.text; size: 13; color: "#FFFFFF"; visible: text.length > 0 }
    }
}
