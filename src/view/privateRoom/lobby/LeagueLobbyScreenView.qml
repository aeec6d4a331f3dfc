import QtQuick
import Felt

// The lobby of a league.
RoomLobbyLayout {
    objectName: "LeagueLobbyScreen"
    logic: LeagueLobbyScreen {}
}
