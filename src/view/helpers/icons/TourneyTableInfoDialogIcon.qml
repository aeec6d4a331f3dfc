import QtQuick
import Felt

Icon {
    texture: "ic_format_list_numbered_white_3x"
    Accessible.name: Texts.get("Access_TournamentInfo", Texts.revision)
}
