import QtQuick
import Felt

// The form that creates a league.
CreateRoomFormLayout {
    objectName: "CreateLeague"
    logic: CreateLeague {}
}
