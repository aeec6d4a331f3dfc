import QtQuick
import Felt
import FeltScreens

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

    ScreenHeader {
        id: header
        title: screen.tr("PrivacyPolicy")
        hasScheduledUpdate: false
        onCloseClicked: page.close()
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
