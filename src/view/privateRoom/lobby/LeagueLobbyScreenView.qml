import QtQuick
import Felt
import FeltScreens

// The lobby of a league.
RoomLobbyLayout {
    objectName: "LeagueLobbyScreen"
    logic: LeagueLobbyScreen {}
}
