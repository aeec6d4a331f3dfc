import QtQuick
import Felt
import FeltScreens

// The form that creates a league.
CreateRoomFormLayout {
    objectName: "CreateLeague"
    logic: CreateLeague {}
}
