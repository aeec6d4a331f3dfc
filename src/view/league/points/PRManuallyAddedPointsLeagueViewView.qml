import QtQuick
import Felt

// The points added by hand to one member, with the staff's add button.
LeagueScreenFrame {
    id: screen
    logic: PRManuallyAddedPointsLeagueView {}
    readonly property var widths: [0.38, 0.18, 0.44]
    FormattedButton {
        objectName: "addPointsButton"
        visible: screen.logic.isHost
        width: parent.width; height: visible ? 44 : 0
        text: screen.tr("LeagueAddPoints")
        onClicked: screen.logic.addPointsButton_triggeredHandler()
    }
    captions: [
        LeagueCaption { width: parent.width * screen.widths[0]; text: screen.tr("LeagueColDate") },
        LeagueCaption { width: parent.width * screen.widths[1]; text: screen.tr("LeagueColPoints") },
        LeagueCaption { width: parent.width * screen.widths[2]; text: screen.tr("LeagueColNote") }
    ]
    rowDelegate: LeagueRow {
        required property int index
        required property string dateAddedString
        required property string points
        required property string note
        objectName: "row_" + index
        width: screen.listCmp.width
        texts: [dateAddedString, points, note]
        widths: screen.widths
    }
}
