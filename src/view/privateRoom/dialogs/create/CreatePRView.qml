import QtQuick
import Felt

// The form that creates a private room.
CreateRoomFormLayout {
    objectName: "CreatePR"
    logic: CreatePR {}
}
