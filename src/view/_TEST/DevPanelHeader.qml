import QtQuick
import Felt

// A developer panel's header: menu control, title, close X.
Rectangle {
    id: header
    property string title: ""
    property bool menuControl: true
    property bool spacer: false
    signal closeRequested()
    width: parent ? parent.width : 360
    height: 52
    color: "#282A32"
    Row {
        anchors.fill: parent; anchors.margins: 5
        spacing: 5
        Loader {
            id: menu
            width: 40; height: parent.height
            sourceComponent: header.menuControl ? menuControlComponent : menuIconComponent
        }
        Item { id: gap; width: header.spacer ? 24 : 0; height: 1; visible: header.spacer }
        LabelHelper {
            objectName: "titleLabel"
            width: parent.width - menu.width - closeX.width - (gap.visible ? gap.width + parent.spacing : 0) - 2 * parent.spacing
            height: parent.height
            text: header.title
            size: 14; color: "#EEEEEE"; elide: Text.ElideRight
        }
        CloseXIcon {
            id: closeX
            objectName: "closeIcon"
            width: 40; height: parent.height
            Accessible.name: "Close " + header.title
            onTriggered: header.closeRequested()
        }
    }
    Component { id: menuControlComponent; MenuControlView {} }
    Component {
        id: menuIconComponent
        MenuIcon { Accessible.name: "Menu"; onTriggered: ScreenManager.menuIconClicked() }
    }
}
