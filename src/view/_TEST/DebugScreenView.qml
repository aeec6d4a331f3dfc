import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltDev

// The developers' panel: seven keyboard test screens, then every other test
// view and sample this build offers.
ScreenBase {
    id: screen
    objectName: "DebugScreen"
    logic: DebugScreen {}
    readonly property DebugScreen debug: logic
    focus: true
    Keys.onBackPressed: debug.backPressed()
    Keys.onEscapePressed: debug.backPressed()
    Keys.onMenuPressed: debug.menuPressed()

    Rectangle {
        id: header
        objectName: "header"
        width: parent.width; height: 52
        color: "#282A32"
        Row {
            anchors.fill: parent; anchors.margins: 5
            spacing: 5
            MenuIcon { id: menuIcon; width: 40; height: parent.height; Accessible.name: "Menu (no action)"; Accessible.role: Accessible.StaticText }
            Rectangle {
                width: parent.width - menuIcon.width - skin1.width - skin2.width - closeX.width - 4 * parent.spacing
                height: parent.height
                color: "#FF0000"
                LabelHelper {
                    objectName: "titleLabel"
                    anchors.fill: parent
                    text: "Debug Screen"
                    size: 14; color: "#EEEEEE"
                }
            }
            Item {
                id: skin1
                objectName: "upSkinButton"
                width: 44; height: parent.height
                Accessible.role: Accessible.Button
                Accessible.name: "upSkinButton"
                Rectangle { anchors.fill: parent; color: "#00FFFF"; opacity: 0.25 }
                Icon { anchors.centerIn: parent; width: 28; height: 28; texture: "ic_close_white_3x"; enabled: false }
                MouseArea { anchors.fill: parent; onClicked: debug.upSkinButton() }
            }
            Item {
                id: skin2
                objectName: "upSkinButton2"
                width: 44; height: parent.height
                Accessible.role: Accessible.Button
                Accessible.name: "upSkinButton2"
                Rectangle { anchors.fill: parent; color: "#00FFFF"; opacity: 0 }
                Icon { anchors.centerIn: parent; width: 28; height: 28; texture: "ic_close_white_3x"; enabled: false }
                MouseArea { anchors.fill: parent; onClicked: debug.upSkinButton2() }
            }
            CloseXIcon {
                id: closeX
                objectName: "closeIcon"
                width: 40; height: parent.height
                color: "#FF0000"
                Accessible.name: "Close Debug Screen"
                onTriggered: debug.closeIcon_onClick()
            }
        }
    }

    Flickable {
        id: testLayout
        objectName: "testLayout"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.height + 20
        clip: true
        Column {
            id: column
            x: 10; y: 10; width: parent.width - 20
            spacing: 8
            Repeater {
                model: debug.keyboardScreenNames
                FormattedButton {
                    objectName: "keyboardButton" + index
                    width: column.width
                    text: modelData
                    onClicked: debug.openKeyboardScreen(index)
                }
            }
            Rectangle { width: column.width; height: 1; color: "#4A4E5A" }
            Repeater {
                model: debug.operationRows
                FormattedButton {
                    objectName: modelData[0]
                    width: column.width
                    primary: false
                    text: modelData[1]
                    onClicked: debug.run(modelData[0])
                }
            }
        }
    }
}
