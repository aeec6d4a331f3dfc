import QtQuick
import Felt

// One paid place: placement, player and what it won.
TourneyTextRow {
    rankKey: "rankLabel"; playerKey: "playerLabel"; amountKey: "prizeLabel"
}
