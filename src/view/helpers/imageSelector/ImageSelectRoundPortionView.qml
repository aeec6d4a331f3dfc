import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The crop pop-up: the photo scrolls under the round selector, which the
// player drags and pinches. Made by ImageSelectRoundPortion.create.
ImageSelectRoundPortion {
    id: portion
    width: PopupManager.layer ? PopupManager.layer.width : 400
    height: PopupManager.layer ? PopupManager.layer.height : 720
    image: photo
    selector: selectorImage
    property alias scrollCon: scrollCon
    property alias sheet: sheet
    property alias okButton: okButton
    property alias cancelButton: cancelButton

    Rectangle { anchors.fill: parent; color: "#101116" }

    Flickable {
        id: scrollCon
        anchors.fill: parent
        clip: true
        contentWidth: photo.width
        contentHeight: photo.height
        // A photo smaller than the screen sits in its middle.
        leftMargin: Math.max(0, (width - photo.width) / 2)
        topMargin: Math.max(0, (height - photo.height) / 2)
        boundsBehavior: Flickable.StopAtBounds
        BitmapView { id: photo; width: implicitWidth; height: implicitHeight }
    }

    TouchSheet {
        id: sheet
        objectName: "sheet"
        allowRotation: false
        content: Item {
            id: selectorImage
            width: 128; height: 128
            Image {
                anchors.fill: parent
                source: Theme.asset("seatPanel_avatar_Background")
                sourceSize: Qt.size(width, height)
                opacity: 0.5
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.color: Qt.rgba(1, 1, 1, 0.85)
                border.width: 2
            }
        }
    }

    FormattedButton {
        id: okButton
        text: Texts.get("OK", Texts.revision)
        width: 140
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 28
        onClicked: portion.ok()
    }

    Rectangle {
        anchors.fill: cancelButton
        radius: width / 2
        color: Qt.rgba(0, 0, 0, 0.45)
    }
    CloseXIcon {
        id: cancelButton
        width: 44; height: 44
        anchors.top: parent.top; anchors.topMargin: 14
        anchors.right: parent.right; anchors.rightMargin: 14
        onTriggered: portion.cancel()
    }

    Component.onCompleted: sheet.moveTo(width / 2, height / 2)
}
