import QtQuick
import Felt

// One level of the blind page: its number in a circle and its entry text.
Row {
    id: row
    required property var modelData
    spacing: 10
    height: 30
    Rectangle {
        objectName: "level"
        width: 26; height: 26; radius: 13
        anchors.verticalCenter: parent.verticalCenter
        color: "#2E333D"
        LabelHelper { anchors.centerIn: parent; text: String(row.modelData.levelNum); size: 11; color: "#EEEEEE" }
    }
    LabelHelper {
        objectName: "entry"
        anchors.verticalCenter: parent.verticalCenter
        text: row.modelData.entryString; size: 13; color: "#EEEEEE"
    }
}
