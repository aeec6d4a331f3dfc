import QtQuick
import Felt
import QtQuick.Controls.Basic

// A push button with its icon left of the label; the icon's side is the
// whole part of 24/39 of the button's height.
Button {
    id: button
    property string iconTexture: ""
    readonly property int iconSide: Math.floor(height * 24 / 39)
    property alias iconImage: iconImage
    Accessible.name: text
    contentItem: Row {
        spacing: 6
        Icon {
            id: iconImage
            width: button.iconSide; height: button.iconSide
            texture: button.iconTexture
            anchors.verticalCenter: parent.verticalCenter
            enabled: false
        }
        LabelHelper { text: button.text; anchors.verticalCenter: parent.verticalCenter; size: 14 }
    }
    background: Rectangle { radius: 6; color: button.down ? "#3A3D48" : "#2C2F38"; border.color: "#4A4E5A" }
}
