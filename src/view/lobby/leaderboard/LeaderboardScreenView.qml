import QtQuick
import QtQuick.Controls.Basic
import Felt

// The monthly chips leaderboard of the public lobby.
ScreenBase {
    id: screen
    objectName: "LeaderboardView"
    logic: LeaderboardView {}
    readonly property LeaderboardView board: logic
    color: "#16181E"
    focus: true
    Keys.onBackPressed: board.backPressed()
    Keys.onEscapePressed: board.backPressed()
    Keys.onMenuPressed: board.menuPressed()

    Rectangle {
        id: header
        width: parent.width; height: 52
        color: "#0A1F17"
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.yellow }
        MenuControlView { id: menu; x: 4; height: parent.height }
        LabelHelper {
            objectName: "titleLabel"
            anchors.left: menu.right; anchors.right: refresh.left
            anchors.verticalCenter: parent.verticalCenter
            text: screen.tr("LeaderboardChips"); size: 18; bold: true; color: "white"; elide: Text.ElideRight
        }
        RefreshIcon { id: refresh; objectName: "refreshIcon"; anchors.right: closeX.left; width: 44; height: parent.height; onTriggered: board.load() }
        CloseXIcon { id: closeX; objectName: "closeIcon"; anchors.right: parent.right; width: 48; height: parent.height; onTriggered: board.close() }
    }

    Item {
        id: loadedGroup
        objectName: "loadedGroup"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        visible: board.currentStateVesk === "loadedGroup"
        Rectangle {
            id: headings
            width: parent.width; height: 28
            color: "#12151A"
            LabelHelper { x: 10; width: 34; height: parent.height; text: screen.tr("Rank"); size: 11; color: "#8E929C" }
            LabelHelper { x: 102; height: parent.height; text: screen.tr("Player"); size: 11; color: "#8E929C" }
            LabelHelper { anchors.right: parent.right; anchors.rightMargin: 14; height: parent.height; text: screen.tr("Chips"); size: 11; color: "#8E929C" }
        }
        ListView {
            id: listCmp
            objectName: "listCmp"
            anchors.top: headings.bottom; anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            model: board.list
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            delegate: Leaderboard_ItemRenderer_LYTA {
                required property int index
                required property var model
                rowIndex: index
                rowData: model
            }
        }
        NoRecords {
            objectName: "noRecords"
            anchors.top: headings.bottom
            width: parent.width
            visible: board.isNoRecords
        }
    }

    LoadingUI {
        objectName: "loading"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        visible: board.currentStateVesk === "loading"
    }
}
