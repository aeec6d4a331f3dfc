import QtQuick
import Felt

// The privacy policy, handed to the system browser.
ScreenBase {
    id: screen
    objectName: "PrivacyPolicyScreen"
    logic: PrivacyPolicyScreen {}
    readonly property PrivacyPolicyScreen page: logic
    focus: true
    Keys.onBackPressed: page.backPressed()
    Keys.onEscapePressed: page.backPressed()
    Keys.onMenuPressed: page.menuPressed()

    Rectangle {
        id: header
        width: parent.width; height: 52
        color: "#0A1F17"
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.yellow }
        MenuControlView { id: menu; x: 4; height: parent.height }
        LabelHelper {
            objectName: "titleLabel"
            anchors.left: menu.right; anchors.right: closeX.left
            anchors.verticalCenter: parent.verticalCenter
            text: screen.tr("PrivacyPolicy"); size: 18; bold: true; color: "white"; elide: Text.ElideRight
        }
        CloseXIcon { id: closeX; objectName: "closeIcon"; anchors.right: parent.right; width: 48; height: parent.height
            Accessible.name: screen.tr("Close"); onTriggered: page.close() }
    }

    Column {
        id: loadedGroup
        objectName: "loadedGroup"
        anchors.top: header.bottom; anchors.topMargin: 32
        x: 24; width: parent.width - 48
        spacing: 14
        visible: page.currentStateVesk === "loadedGroup"
        LabelHelper {
            width: parent.width; wrapMode: Text.WordWrap; size: 15
            text: screen.tr("PrivacyPolicyInBrowser")
        }
        LabelHelper {
            objectName: "pageAddress"
            width: parent.width; wrapMode: Text.WrapAnywhere; size: 12; color: "#AAAAAA"
            text: page.pageAddress
        }
    }

    LoadingUI {
        objectName: "loading"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        visible: page.currentStateVesk === "loading"
    }
}
