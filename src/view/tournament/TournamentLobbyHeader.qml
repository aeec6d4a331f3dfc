import QtQuick
import Felt

// Menu control, the screen's title and the close X of a tournament screen.
Rectangle {
    id: header
    property QtObject frame: null
    width: parent ? parent.width : 360
    height: 52
    color: "#0A1F17"
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.yellow }
    MenuControlView { id: menu; x: 4; height: parent.height }
    TitleLabel {
        objectName: "titleLabel"
        anchors.left: menu.right; anchors.right: closeX.left; anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        text: header.frame ? header.frame.title : ""
        height: parent.height - 4
        size: 17; bold: true; color: "white"; horizontalAlign: "left"
    }
    CloseXIcon {
        id: closeX; objectName: "closeIcon"
        anchors.right: parent.right; width: 48; height: parent.height
        onTriggered: header.frame.close()
    }
}
