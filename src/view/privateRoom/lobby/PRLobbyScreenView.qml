import QtQuick
import Felt
import FeltScreens

// The lobby of a private room.
RoomLobbyLayout {
    objectName: "PRLobbyScreen"
    logic: PRLobbyScreen {}
}
