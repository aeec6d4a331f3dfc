import QtQuick
import Felt

// One bounty winner: total and from whom.
TourneyTextRow {
    playerKey: "playerLabel"; amountKey: "amountLabel"; detailKey: "wonItLabel"
}
