import QtQuick
import Felt

// The lobby of a private room.
RoomLobbyLayout {
    objectName: "PRLobbyScreen"
    logic: PRLobbyScreen {}
}
