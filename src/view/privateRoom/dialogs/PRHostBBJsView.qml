import QtQuick
import Felt
import FeltScreens

// The host's bad-beat jackpots of one room: the list, the tapped jackpot's
// definition with its live switch, and the button that adds one.
ScreenBase {
    id: screen
    objectName: "PRHostBBJs"
    readonly property PRHostBBJs list: logic
    logic: PRHostBBJs {}
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: list.backPressed()
    Keys.onEscapePressed: list.backPressed()
    Keys.onMenuPressed: list.menuPressed()

    ScreenHeader {
        id: header
        title: screen.rev >= 0 ? list.title : ""
        hasRefresh: true
        onRefreshClicked: list.load()
        onCloseClicked: list.close()
    }
    Item {
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: list.currentStateVesk === "loading" }
        Item {
            id: loaded
            objectName: "loaded"
            anchors.fill: parent
            visible: list.currentStateVesk === "loaded"; enabled: visible
            ListView {
                id: bbjList
                objectName: "bbjList"
                anchors.top: parent.top; anchors.bottom: addBBJButton.top; anchors.bottomMargin: 10
                width: Math.min(parent.width, Theme.listWidth); anchors.horizontalCenter: parent.horizontalCenter
                clip: true
                model: list.bbjs
                delegate: Item_PRHostBBJs_LYTA {
                    required property var modelData
                    required property int index
                    objectName: "bbjRow" + index
                    width: bbjList.width
                    bbj: modelData
                    onTapped: list.tapRow(index)
                }
            }
            NoRecords { objectName: "noRecords"; anchors.centerIn: bbjList; visible: list.bbjs.length === 0 }
            FormattedButton {
                id: addBBJButton
                objectName: "addBBJButton"
                anchors.bottom: parent.bottom; anchors.bottomMargin: 14
                width: Math.min(parent.width - 28, Theme.readableWidth); x: (parent.width - width) / 2; height: 44
                text: screen.tr("AddBadBeatJackpot")
                onClicked: list.addBBJ()
            }
        }
        Flickable {
            id: bbjDetail
            objectName: "bbjDetail"
            anchors.fill: parent
            visible: list.currentStateVesk === "bbjDetail"; enabled: visible
            contentHeight: detailColumn.height + 30
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: detailColumn
                width: Math.min(parent.width - 32, Theme.readableWidth); x: (parent.width - width) / 2; y: 10; spacing: 8
                Row {
                    spacing: 4; height: 36
                    ChevronLeftIcon { objectName: "backChevron"; width: 28; height: 36; Accessible.name: screen.tr("Back"); onTriggered: list.backToList() }
                    LabelHelper { objectName: "backLabel"; height: 36; text: screen.tr("Back"); size: 14; color: Theme.yellow; touchable: true; onTriggered: list.backToList() }
                }
                StandardDataField { objectName: "detailName"; width: parent.width; size: 13; title: screen.tr("Name"); value: list.selectedBBJ_name; valueBold: true }
                StandardDataField { objectName: "detailDescription"; width: parent.width; size: 13; title: screen.tr("Description"); value: list.selectedBBJ_description }
                StandardDataField { objectName: "detailAmount"; width: parent.width; size: 13; title: screen.tr("BBJCurrentAmount"); value: list.selectedBBJ_currentBBJAmount; valueBold: true }
                StandardDataField { objectName: "detailCards"; width: parent.width; size: 13; title: screen.tr("MinCardsToWin"); value: list.selectedBBJ_minCardsToWin }
                StandardDataField { objectName: "detailLoser"; width: parent.width; size: 13; title: screen.tr("BBJ_TYPE_LOSER"); value: list.selectedBBJ_loserPercentage + "%" }
                StandardDataField { objectName: "detailWinner"; width: parent.width; size: 13; title: screen.tr("BBJ_TYPE_WINNER"); value: list.selectedBBJ_winnerPercentage + "%" }
                StandardDataField { objectName: "detailTableShare"; width: parent.width; size: 13; title: screen.tr("BBJ_TYPE_TABLE_SHARE"); value: list.selectedBBJ_tableSharePercentage + "%" }
                StandardDataField { objectName: "detailReseed"; width: parent.width; size: 13; title: screen.tr("BBJ_TYPE_RESEED"); value: list.selectedBBJ_reseedPercentage + "%" }
                StandardDataField { objectName: "detailGameTypes"; width: parent.width; size: 13; title: screen.tr("GameType"); value: list.selectedBBJ_gameTypeIDsString }
                StandardDataField { objectName: "detailIsRenew"; width: parent.width; size: 13; title: screen.tr("BBJRenews"); value: list.selectedBBJ_isRenew ? screen.tr("Yes") : screen.tr("No") }
                StandardDataField { objectName: "detailIsLive"; width: parent.width; size: 13; title: screen.tr("BBJLive"); value: list.selectedBBJ_isLive ? screen.tr("Yes") : screen.tr("No") }
                Item { width: 1; height: 6 }
                // The switch that the shown jackpot can take.
                FormattedButton {
                    objectName: "makeLiveButton"
                    visible: !list.selectedBBJ_isLive
                    width: parent.width; height: 44
                    text: screen.tr("MakeLive")
                    onClicked: list.makeLive()
                }
                FormattedButton {
                    objectName: "unLiveButton"
                    visible: list.selectedBBJ_isLive
                    width: parent.width; height: 44; primary: false
                    text: screen.tr("MakeNotLive")
                    onClicked: list.unLive()
                }
            }
        }
    }
}
