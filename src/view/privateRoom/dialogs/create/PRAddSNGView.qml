import QtQuick
import Felt
import FeltScreens

// The form that creates sit-and-go tournaments in a room or a league.
TourneyFormLayout {
    objectName: "PRAddSNG"
    logic: PRAddSNG {}
}
