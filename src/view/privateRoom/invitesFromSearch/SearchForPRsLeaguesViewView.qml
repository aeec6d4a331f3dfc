import QtQuick
import Felt
import FeltScreens

// Find a home game: a host's nickname, the search button, and the rooms and
// leagues the server found for it.
ScreenBase {
    id: screen
    objectName: "SearchForPRsLeaguesView"
    logic: SearchForPRsLeaguesView {}
    readonly property SearchForPRsLeaguesView search: logic
    color: "#1A1C22"
    focus: true
    Keys.onBackPressed: search.backPressed()
    Keys.onEscapePressed: search.backPressed()
    Keys.onMenuPressed: search.menuPressed()

    ScreenHeader {
        id: header
        title: screen.tr("SearchForRoomsAndLeagues")
        onCloseClicked: search.close()
    }
    Column {
        id: form
        anchors.top: header.bottom; anchors.topMargin: 12
        width: Math.min(parent.width - 32, Theme.readableWidth); x: (parent.width - width) / 2; spacing: 8
        LabelHelper {
            width: parent.width
            text: screen.tr("SearchForRoomsHint")
            size: 13; color: "#AEB2BB"; horizontalAlign: "left"; wrapMode: Text.WordWrap
        }
        Row {
            width: parent.width; spacing: 8
            FormattedTextInput {
                id: nicknameInput
                objectName: "nicknameInput"
                width: parent.width - findHomeGameButton.width - 8
                prompt: screen.tr("HostNickname")
                textFormat_horizontalAlign: "left"
                maximumLength: 64
            }
            FormattedButton {
                id: findHomeGameButton
                objectName: "findHomeGameButton"
                width: 110; height: nicknameInput.height
                text: screen.tr("FindRooms")
                onClicked: search.findHomeGameButton_triggeredHandler(nicknameInput)
            }
        }
    }
    Item {
        anchors.top: form.bottom; anchors.topMargin: 8; anchors.bottom: parent.bottom
        width: parent.width
        LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: search.currentStateVesk === "loading" }
        ListColumn {
            objectName: "loaded"
            visible: search.currentStateVesk !== "loading"; enabled: visible
            LabelHelper {
                id: resultsLabel
                objectName: "searchHostNicknameLabel"
                x: 16; width: parent.width - 32; height: search.hasSearched ? 30 : 0
                visible: search.hasSearched
                text: Texts.arg("SearchResultsForX", [search.searchHostNickname], screen.rev)
                size: 13; bold: true; color: Theme.yellow; horizontalAlign: "left"; elide: Text.ElideRight
            }
            ListView {
                id: listCmp
                objectName: "listCmp"
                anchors.top: resultsLabel.bottom; anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                model: search.listCollection
                delegate: SearchForPRsLeagues_LYTA {
                    required property var modelData
                    required property int index
                    objectName: "roomRow" + index
                    width: listCmp.width
                    model: modelData
                    onTriggered: search.listCmp_triggeredHandler(index)
                }
            }
            NoRecords { objectName: "noRecords"; anchors.centerIn: listCmp; visible: search.isNoRecords }
        }
    }
}
