import QtQuick
import Felt
import FeltScreens

// The form that creates a multi-table tournament in a room or a league.
TourneyFormLayout {
    objectName: "PRAddMTT"
    logic: PRAddMTT {}
}
