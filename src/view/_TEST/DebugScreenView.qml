import QtQuick
import QtQuick.Controls.Basic
import Felt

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

    readonly property var keyboardScreens: [
        "TEST_KeyboardIssue_Dry", "TEST_KeyboardIssue_DryScrolling", "TEST_KeyboardIssue_DryScrollingExplicitWidth",
        "TEST_KeyboardIssue_DryScrollingDeclarations", "TEST_KeyboardIssue_DryAnchor",
        "TEST_KeyboardIssue_DryScrollingExplicitWidth999", "TEST_KeyboardIssue_DryAnchorScrolling"
    ]
    // Developer names, the same in every language.
    readonly property var operations: [
        ["homeScreenButton_triggeredHandler", "Home screen"],
        ["debugLocalizationButton_triggeredHandler", "Debug Localization"],
        ["SimplePanelScreen_triggeredHandler", "SimplePanelScreen"],
        ["testValidationButton_triggeredHandler", "TEST_Validation"],
        ["testLoadingButton_triggeredHandler", "TEST_Loading"],
        ["testIconsButton_triggeredHandler", "TEST_Icons"],
        ["testSaveProgressButton_triggeredHandler", "TEST_SaveProgressService"],
        ["testDataServiceButton_triggeredHandler", "TEST_DataService"],
        ["testDialogButton_triggeredHandler", "TEST_Dialog"],
        ["testPopupButton_triggeredHandler", "TEST_Popups"],
        ["testStackScreenNavigatorButton_triggeredHandler", "TEST_StackScreenNavigator"],
        ["testTableChatButton_triggeredHandler", "TEST_TableChat"],
        ["betPanelTestButton_triggeredHandler", "TEST_BetPanel"],
        ["seatPanelTestButton_triggeredHandler", "TEST_SeatTest"],
        ["chipTestButton_triggeredHandler", "TEST_ChipTest"],
        ["tableTest2Button_triggeredHandler", "TEST_PokerTableContainer"],
        ["avatarTestButton_triggeredHandler", "TEST_Avatar"],
        ["BBJInfoDialog_PanelScreen_triggeredHandler", "BBJInfo (sample jackpot)"],
        ["BBJWonDialog_PanelScreen_triggeredHandler", "BBJWonDialog (sample hit)"],
        ["HandHistoryDialog_PanelScreen_triggeredHandler", "HandHistory (table 5, hand 1)"],
        ["HandHistoryForPeriodDialog_PanelScreen_triggeredHandler", "HandHistoryForPeriod (Public Room)"],
        ["PRsFinishedDialog_PanelScreen_triggeredHandler", "PRsFinished (private rooms)"],
        ["PRReporting_PlayersStatsDialog_PanelScreen_triggeredHandler", "PRReporting_PlayersStats (league 30)"],
        ["PRReporting_ViewRake_triggeredHandler", "PRReporting_ViewRake (room 27)"],
        ["PRCashoutHistoryHostDialog_PanelScreen_triggeredHandler", "PRCashoutHistoryHost (room 27)"],
        ["PRCashoutDialog_triggeredHandler", "PRCashoutDialog (league 59)"],
        ["PRCashoutHistory_triggeredHandler", "PRCashoutHistory (room 27)"],
        ["PRReporting_ViewBBJResults_triggeredHandler", "PRReporting_ViewBBJResults (room 62, jackpot 1)"],
        ["viewTableButton_triggeredHandler", "Random public cash table"],
        ["destroyContextButton_triggeredHandler", "Destroy the display's context"],
        ["debugTourneyDialog", "DEBUG_TourneyRegisterUnregisterDialog (first tournament row)"]
    ]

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
                model: screen.keyboardScreens
                FormattedButton {
                    objectName: "keyboardButton" + index
                    width: column.width
                    text: modelData
                    onClicked: debug.openKeyboardScreen(index)
                }
            }
            Rectangle { width: column.width; height: 1; color: "#4A4E5A" }
            Repeater {
                model: screen.operations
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
