import QtQuick
import Felt
import FeltScreens

// An amount of money with thousands separators and two decimals unless whole,
// in the signs of the shown language (written again when it changes).
LabelHelper {
    property var money: undefined
    text: money === undefined || money === null ? "" : Formats.chips(Number(money), true, Texts.revision)
    function clear() { money = undefined }
}
