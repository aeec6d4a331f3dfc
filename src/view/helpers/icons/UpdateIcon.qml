import QtQuick
import Felt

Icon {
    texture: "ic_update_white_3x"
    Accessible.name: Texts.get("Access_ScheduledUpdate", Texts.revision)
}
