import QtQuick
import Felt
import FeltScreens

LabelHelper {
    property alias counter: counter
    text: counter.text
    function setup(startDateMs, prependString, countForwardInstead) {
        counter.setup(startDateMs, prependString === undefined ? "" : prependString, !!countForwardInstead)
    }
    DateTimeCounterWidget { id: counter }
}
