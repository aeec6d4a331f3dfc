import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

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

    ScreenHeader {
        id: header
        title: screen.tr("LeaderboardChips")
        hasScheduledUpdate: false
        hasRefresh: true
        onRefreshClicked: board.load()
        onCloseClicked: board.close()
    }

    // The headings' strip spans the stage; the headings stand over the rows' columns.
    Rectangle {
        anchors.top: header.bottom
        width: parent.width; height: 28
        visible: loadedGroup.visible
        color: "#12151A"
    }
    ListColumn {
        id: loadedGroup
        objectName: "loadedGroup"
        anchors.top: header.bottom
        visible: board.currentStateVesk === "loadedGroup"
        // Anchored as the rows' texts are, so a right-to-left language swaps them too.
        Item {
            id: headings
            width: parent.width; height: 28
            LabelHelper { anchors.left: parent.left; anchors.leftMargin: 10; width: 34; height: parent.height; text: screen.tr("Rank"); size: 11; color: "#8E929C" }
            LabelHelper { anchors.left: parent.left; anchors.leftMargin: 102; height: parent.height; text: screen.tr("Player"); size: 11; color: "#8E929C" }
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
