import QtQuick
import Felt

// The final results of a finished league.
LeagueScreenFrame {
    id: screen
    logic: LeagueResults {}
    readonly property var widths: [0.16, 0.4, 0.18, 0.26]
    captions: [
        LeagueCaption { width: parent.width * screen.widths[0]; text: screen.tr("LeagueColPlacement") },
        LeagueCaption { width: parent.width * screen.widths[1]; text: screen.tr("LeagueColMember") },
        LeagueCaption { width: parent.width * screen.widths[2]; text: screen.tr("LeagueColPoints") },
        LeagueCaption { width: parent.width * screen.widths[3]; text: screen.tr("LeagueColAmountWon") }
    ]
    rowDelegate: LeagueRow {
        required property int index
        required property string placementString
        required property string nickname
        required property string points
        required property string amountWonString
        objectName: "row_" + index
        width: screen.listCmp.width
        texts: [placementString, nickname, points, amountWonString]
        widths: screen.widths
    }
}
