import QtQuick
import Felt

// One registered entry.
TourneyTextRow {
    playerKey: "nickname"
}
