import QtQuick
import Felt

Icon {
    texture: "ic_grid_on_white_3x"
    Accessible.name: Texts.get("TournamentLobby", Texts.revision)
}
