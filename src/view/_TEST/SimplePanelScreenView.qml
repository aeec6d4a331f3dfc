import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltDev

// The template panel screens are written from: two content states, a loading
// state with its own test, and the catalogue of header kinds.
ScreenBase {
    id: screen
    objectName: "SimplePanelScreen"
    logic: DevScreenLogic { id: devLogic; screenTag: "SimplePanelScreen"; currentStateVesk: "" }
    readonly property string title: "I'm the Header Title guys."
    readonly property var currentStatesVesk: ["state1", "state2", "loading"]
    focus: true
    Keys.onBackPressed: devLogic.backPressed()
    Keys.onEscapePressed: devLogic.backPressed()
    Keys.onMenuPressed: devLogic.menuPressed()

    // Each new call schedules its own switch back; nothing cancels an earlier one.
    function testLoading() {
        devLogic.currentStateVesk = "loading"
        devLogic.schedule(5, function() { devLogic.currentStateVesk = "state1" })
    }
    function closeIcon_onClick() { devLogic.close() }
    function closeButton_triggeredHandler() { devLogic.close() }
    function menuIcon_onClick() { ScreenManager.menuIconClicked() }

    // The header kinds; the menu-title-close kind is installed.
    readonly property var headerFactories: ({
        "menuTitleRefreshCloseX__HeaderFactoryFunction": menuTitleRefreshCloseX,
        "menuTitleCloseX__HeaderFactoryFunction": menuTitleCloseX,
        "backArrowTitleCloseX__HeaderFactoryFunction": backArrowTitleCloseX,
        "titleRefreshCloseX__HeaderFactoryFunction": titleRefreshCloseX,
        "closeXTitle__HeaderFactoryFunction": closeXTitle,
        "headerFactoryFunction": stockHeader
    })
    property string headerKind: "menuTitleCloseX__HeaderFactoryFunction"

    Loader {
        id: header
        objectName: "header"
        width: parent.width; height: 52
        sourceComponent: screen.headerFactories[screen.headerKind]
    }

    Column {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        Item {
            id: state1
            objectName: "state1"
            width: parent.width; height: 200
            visible: devLogic.currentStateVesk === "" || devLogic.currentStateVesk === "state1"
            LabelHelper { anchors.centerIn: parent; text: "state1"; size: 20; color: "#EEEEEE" }
        }
        Item {
            id: state2
            objectName: "state2"
            width: parent.width; height: 200
            visible: devLogic.currentStateVesk === "state2"
            LabelHelper { anchors.centerIn: parent; text: "state2"; size: 20; color: "#EEEEEE" }
        }
        LoadingUI {
            id: loading
            objectName: "loading"
            width: parent.width; height: 200
            visible: devLogic.currentStateVesk === "loading"
        }
        Row {
            x: 10; spacing: 10
            FormattedButton { objectName: "state2Button"; text: "state2"; onClicked: devLogic.currentStateVesk = "state2" }
            FormattedButton { objectName: "state1Button"; text: "state1"; onClicked: devLogic.currentStateVesk = "state1" }
            FormattedButton { objectName: "testLoadingButton"; text: "testLoading()"; onClicked: screen.testLoading() }
        }
    }

    component HeaderGroup: Rectangle {
        default property alias items: row.data
        color: "#282A32"
        Row { id: row; anchors.fill: parent; anchors.margins: 5; spacing: 5 }
    }
    component HeaderTitle: LabelHelper {
        width: 160; height: parent ? parent.height : 42
        size: 14; color: "#EEEEEE"; elide: Text.ElideRight
        objectName: "titleLabel"
    }
    Component {
        id: menuTitleRefreshCloseX
        HeaderGroup {
            MenuIcon { width: 40; height: parent.height; Accessible.name: "Menu"; onTriggered: screen.menuIcon_onClick() }
            Item { width: 24; height: 1 }
            HeaderTitle { text: "xxxxxxxxxxxxxxxx" }
            RefreshIcon { width: 40; height: parent.height; Accessible.name: "Refresh (no action)"; Accessible.role: Accessible.StaticText }
            CloseXIcon { width: 40; height: parent.height; Accessible.name: "Close SimplePanelScreen"; onTriggered: screen.closeIcon_onClick() }
        }
    }
    Component {
        id: menuTitleCloseX
        HeaderGroup {
            MenuIcon { width: 40; height: parent.height; Accessible.name: "Menu"; onTriggered: screen.menuIcon_onClick() }
            HeaderTitle { text: "xxxxxxxxxxxxxxxxxxxxx"; width: screen.width - 2 * 40 - 20 }
            CloseXIcon { objectName: "closeIcon"; width: 40; height: parent.height; Accessible.name: "Close SimplePanelScreen"; onTriggered: screen.closeIcon_onClick() }
        }
    }
    Component {
        id: backArrowTitleCloseX
        HeaderGroup {
            BackArrowIcon { width: 40; height: parent.height; Accessible.name: "Back (no action)"; Accessible.role: Accessible.StaticText }
            HeaderTitle { text: "This would be set here, unlike above" }
            CloseXIcon { width: 40; height: parent.height; Accessible.name: "Close SimplePanelScreen"; onTriggered: screen.closeIcon_onClick() }
        }
    }
    Component {
        id: titleRefreshCloseX
        HeaderGroup {
            Item { width: 24; height: 1 }
            Item { width: 24; height: 1 }
            HeaderTitle { text: "Blah Blah Blah" }
            RefreshIcon { width: 40; height: parent.height; Accessible.name: "Refresh (no action)"; Accessible.role: Accessible.StaticText }
            CloseXIcon { width: 40; height: parent.height; Accessible.name: "Close (no action)"; Accessible.role: Accessible.StaticText }
        }
    }
    Component {
        id: closeXTitle
        HeaderGroup {
            Item { width: 24; height: 1 }
            HeaderTitle { text: "This would be set here, unlike above" }
            CloseXIcon { width: 40; height: parent.height; Accessible.name: "Close SimplePanelScreen"; onTriggered: screen.closeIcon_onClick() }
        }
    }
    Component {
        id: stockHeader
        ToolBar {
            leftPadding: 10; rightPadding: 10
            Row {
                anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; spacing: 6
                Button { text: "Test 1"; Accessible.name: "Test 1 (no action)" }
                Button { text: "Test 2"; Accessible.name: "Test 2 (no action)" }
            }
            Label { anchors.centerIn: parent; text: screen.title; objectName: "titleLabel" }
            Row {
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; spacing: 6
                Button { text: "Close"; Accessible.name: "Close SimplePanelScreen"; onClicked: screen.closeButton_triggeredHandler() }
                CloseXIcon { width: 40; height: 40; Accessible.name: "Close (no action)"; Accessible.role: Accessible.StaticText }
            }
        }
    }
}
