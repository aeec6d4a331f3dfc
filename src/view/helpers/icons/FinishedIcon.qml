import QtQuick
import Felt

Icon {
    texture: "ic_alarm_on_white_3x"
    Accessible.name: Texts.get("Finished", Texts.revision)
}
