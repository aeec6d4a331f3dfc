import QtQuick
import Felt

// A league's ring-game standing: rank, member and chips.
LeagueScreenFrame {
    id: screen
    logic: League_RingGameLeaderboard {}
    readonly property var widths: [0.16, 0.52, 0.32]
    captions: [
        LeagueCaption { width: parent.width * screen.widths[0]; text: screen.tr("LeagueColRank") },
        LeagueCaption { width: parent.width * screen.widths[1]; text: screen.tr("LeagueColMember") },
        LeagueCaption { width: parent.width * screen.widths[2]; text: screen.tr("Chips") }
    ]
    rowDelegate: LeagueRow {
        required property int index
        required property string rank
        required property string nickname
        required property string chips
        objectName: "row_" + index
        width: screen.listCmp.width
        texts: [rank, nickname, chips]
        widths: screen.widths
    }
}
