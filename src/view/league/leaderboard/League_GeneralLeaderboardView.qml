import QtQuick
import Felt
import FeltScreens

// A league's points standing; a member's row opens his detail.
PanelScreenFrame {
    id: screen
    logic: League_GeneralLeaderboard {}
    Item {
        objectName: "state1"
        anchors.fill: parent; anchors.margins: 10
        ReportList {
            anchors.fill: parent
            model: screen.logic.listCollection
            noRecords: screen.logic.isNoRecords
            padding: 10; rowHeight: 44
            tappable: true; hasChevron: true
            accessibleName: screen.logic.title
            columns: [{ title: screen.tr("LeagueColRank"), width: 0.16 }, { title: screen.tr("LeagueColMember"), width: 0.56 },
                      { title: screen.tr("LeagueColPoints"), width: 0.28 }]
            onRowTapped: (index) => screen.logic.listCmp_triggeredHandler(index)
        }
    }
    // The detail of the member tapped.
    Flickable {
        objectName: "state2"
        anchors.fill: parent
        contentHeight: detailColumn.height + 28
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: detailColumn
            width: Math.min(parent.width - 28, Theme.readableWidth); x: (parent.width - width) / 2; y: 10; spacing: 10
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
