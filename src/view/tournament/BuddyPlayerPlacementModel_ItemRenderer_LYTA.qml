import QtQuick
import Felt

// One entrant with the placement reached.
TourneyTextRow {
    rankKey: "rankLabel"; playerKey: "playerLabel"
    playerColor: rowData && rowData.isInTournamentStill ? "#35D800" : "#EEEEEE"
}
