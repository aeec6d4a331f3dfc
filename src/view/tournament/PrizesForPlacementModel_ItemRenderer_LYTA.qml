import QtQuick
import Felt

// The prizes of one placement.
TourneyTextRow {
    rankKey: "placementLabel"; playerKey: "prizesString"
}
