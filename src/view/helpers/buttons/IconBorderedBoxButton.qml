import QtQuick
import Felt

// The box button with an icon before its label.
BorderedBoxButton {
    id: button
    property string icon: ""
    property alias iconImage: iconImage
    property alias label: label
    baseLabel.visible: false
    Row {
        anchors.centerIn: parent
        spacing: 6
        Icon { id: iconImage; texture: button.icon; width: 24; height: 24; anchors.verticalCenter: parent.verticalCenter; enabled: false }
        LabelHelper {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: button.text; size: button.size; color: button.color; bold: button.bold; fontFamily: button.font
        }
    }
}
