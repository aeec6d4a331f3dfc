import QtQuick
import Felt

// The look the tournament notices share: a caption over one line of text on a
// dark plate. Touches pass through to the table.
Rectangle {
    id: box
    property string caption
    property string text
    property alias captionLabel: captionLabel
    property alias textLabel: textLabel
    width: Math.max(260, Math.max(captionLabel.implicitWidth, textLabel.implicitWidth) + 32)
    height: column.implicitHeight + 20
    radius: 10
    color: "#D9101216"
    border.color: Theme.yellow; border.width: 1
    Column {
        id: column
        anchors.centerIn: parent
        spacing: 4
        LabelHelper { id: captionLabel; objectName: "captionLabel"; anchors.horizontalCenter: parent.horizontalCenter; text: box.caption; size: 15; bold: true; color: Theme.yellow }
        LabelHelper { id: textLabel; objectName: "textLabel"; anchors.horizontalCenter: parent.horizontalCenter; text: box.text; size: 13; color: "#FFFFFF"; visible: text.length > 0 }
    }
}
