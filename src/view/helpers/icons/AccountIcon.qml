import QtQuick
import Felt

Icon {
    texture: "ic_account_box_white_3x"
    Accessible.name: Texts.get("Account", Texts.revision)
}
