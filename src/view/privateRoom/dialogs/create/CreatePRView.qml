import QtQuick
import Felt
import FeltScreens

// The form that creates a private room.
CreateRoomFormLayout {
    objectName: "CreatePR"
    logic: CreatePR {}
}
