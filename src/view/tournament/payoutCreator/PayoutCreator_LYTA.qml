import QtQuick
import Felt

// One place of the proposal: the place, its share and a bar as long as the share.
Item {
    id: row
    required property var modelData
    height: 26
    LabelHelper { objectName: "placementLabel"; width: 50; anchors.verticalCenter: parent.verticalCenter; text: row.modelData.placementLabel; size: 12; color: "#EEEEEE"; horizontalAlign: "left" }
    LabelHelper { objectName: "percentageLabel"; x: 54; width: 60; anchors.verticalCenter: parent.verticalCenter; text: row.modelData.percentageLabel; size: 12; color: "#EEEEEE"; horizontalAlign: "right" }
    Rectangle {
        x: 124; anchors.verticalCenter: parent.verticalCenter
        height: 10; radius: 3
        width: row.modelData.squareWidth * (row.width - 130) / 70
        color: Theme.yellow
    }
}
