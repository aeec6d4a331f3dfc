import QtQuick
import Felt
import FeltScreens

// The points added by hand to one member, with the staff's add button.
PanelScreenFrame {
    id: screen
    logic: PRManuallyAddedPointsLeagueView {}
    Item {
        objectName: "state1"
        anchors.fill: parent; anchors.margins: 10
        FormattedButton {
            id: addPoints
            objectName: "addPointsButton"
            visible: screen.logic.isHost
            width: Math.min(parent.width, Theme.readableWidth); anchors.horizontalCenter: parent.horizontalCenter; height: visible ? 44 : 0
            text: screen.tr("LeagueAddPoints")
            onClicked: screen.logic.addPointsButton_triggeredHandler()
        }
        ReportList {
            anchors.top: addPoints.bottom; anchors.topMargin: addPoints.visible ? 8 : 0
            anchors.bottom: parent.bottom; width: parent.width
            model: screen.logic.listCollection
            noRecords: screen.logic.isNoRecords
            padding: 10; rowHeight: 44
            accessibleName: screen.logic.title
            columns: [{ title: screen.tr("LeagueColDate"), width: 0.46 }, { title: screen.tr("LeagueColPoints"), width: 0.16 },
                      { title: screen.tr("LeagueColNote"), width: 0.38 }]
        }
    }
}
