import QtQuick
import Felt

Icon {
    texture: "ic_account_balance_white_3x"
    Accessible.name: Texts.get("Access_Cashier", Texts.revision)
}
