import QtQuick
import Felt

// A league's points standing; a member's row opens his detail.
LeagueScreenFrame {
    id: screen
    logic: League_GeneralLeaderboard {}
    readonly property var widths: [0.16, 0.56, 0.28]
    captions: [
        LeagueCaption { width: parent.width * screen.widths[0]; text: screen.tr("LeagueColRank") },
        LeagueCaption { width: parent.width * screen.widths[1]; text: screen.tr("LeagueColMember") },
        LeagueCaption { width: parent.width * screen.widths[2]; text: screen.tr("LeagueColPoints") }
    ]
    rowDelegate: LeagueRow {
        required property int index
        required property string rank
        required property string nickname
        required property string points
        objectName: "row_" + index
        width: screen.listCmp.width
        texts: [rank, nickname, points]
        widths: screen.widths
        hasChevron: true
        onTapped: screen.logic.listCmp_triggeredHandler(index)
    }

    // The detail of the member tapped.
    overlays: Flickable {
        id: detail
        objectName: "state2"
        visible: screen.state_ === "state2"; enabled: visible
        anchors.fill: parent
        contentHeight: detailColumn.height + 28
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: detailColumn
            x: 14; y: 10; width: parent.width - 28; spacing: 10
            ChevronLeftwBackLabelIcon {
                objectName: "backLink"
                label.text: screen.tr("LeagueBackToStanding")
                onTriggered: screen.logic.backLink_triggeredHandler()
            }
            LabelHelper {
                objectName: "detailNickname"
                width: parent.width
                text: screen.logic.selectedModel.nickname || ""
                size: 18; bold: true; color: "white"; horizontalAlign: "left"; elide: Text.ElideRight
            }
            StandardDataField { objectName: "rankField"; width: parent.width; title: screen.tr("LeagueColRank"); value: screen.logic.selectedModel.rank || "" }
            StandardDataField { objectName: "pointsField"; width: parent.width; title: screen.tr("LeagueColPoints"); value: Formats.chips(screen.logic.selectedModel.points || 0); valueBold: true }
            FormattedButton {
                objectName: "addPointsButton"
                visible: screen.logic.isHost
                width: parent.width; height: 44
                text: screen.tr("LeagueAddPoints")
                onClicked: screen.logic.addPointsButton_triggeredHandler()
            }
            FormattedButton {
                objectName: "viewPointsButton"
                width: parent.width; height: 44; primary: false
                text: screen.tr("LeagueViewAddedPoints")
                onClicked: screen.logic.viewPointsButton_triggeredHandler()
            }
        }
    }
}
