import QtQuick
import Felt

// The look every tournament screen shares: header, the content groups between
// it and the footer tabs, and the loading state, which hides the footer.
ScreenBase {
    id: screen
    readonly property QtObject frame: logic
    readonly property bool isLoading: frame && frame.currentStateVesk === "loading"
    default property alias groups: body.data
    color: "#12151B"
    focus: true
    Keys.onBackPressed: frame.backPressed()
    Keys.onEscapePressed: frame.backPressed()
    Keys.onMenuPressed: frame.menuPressed()

    ScreenHeader {
        id: header
        // Lower on a phone held sideways, where the lists need the height.
        height: !Stage.isTablet && !Stage.isPortrait ? 40 : 48
        title: screen.frame ? screen.frame.title : ""
        hasScheduledUpdate: false
        onCloseClicked: screen.frame.close()
    }
    Item {
        id: body
        anchors.top: header.bottom
        anchors.bottom: footer.visible ? footer.top : parent.bottom
        width: parent.width
    }
    TournamentTabBar {
        id: footer
        objectName: "tabBar"
        anchors.bottom: parent.bottom
        frame: screen.frame
        visible: screen.frame && screen.frame.hasTabBar && !screen.isLoading
    }
    LoadingUI {
        objectName: "loading"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        visible: screen.isLoading
    }
}
