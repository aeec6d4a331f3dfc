import QtQuick
import Felt
import FeltScreens

// The header's menu control; a tap asks the root for the drawer.
Item {
    id: control
    readonly property bool isTurn: logic.isTurn
    MenuControl { id: logic }
    width: 44
    implicitHeight: 38
    Accessible.role: Accessible.Button
    Accessible.name: Texts.get("Access_Menu", Texts.revision)
    Accessible.onPressAction: ScreenManager.menuIconClicked()
    MenuIcon {
        anchors.fill: parent
        onTriggered: ScreenManager.menuIconClicked()
    }
    Text {
        id: redSpadeImage
        visible: control.isTurn
        anchors.right: parent.right; anchors.top: parent.top
        text: "\u2660"; color: "#D50000"; font.pixelSize: 14
    }
}
