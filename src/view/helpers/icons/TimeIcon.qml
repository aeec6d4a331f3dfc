import QtQuick
import Felt

Icon {
    texture: "ic_access_time_white_3x"
    Accessible.name: Texts.get("Access_Time", Texts.revision)
}
