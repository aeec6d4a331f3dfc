import QtQuick
import Felt

// An amount of money with thousands separators and two decimals unless whole.
LabelHelper {
    property var money: undefined
    text: money === undefined || money === null ? "" : Formats.chips(Number(money), true)
    function clear() { money = undefined }
}
