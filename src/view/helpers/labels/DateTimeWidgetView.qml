import QtQuick
import Felt
import FeltScreens

LabelHelper {
    property alias clock: clock
    text: clock.text
    function setup(startDateTimeMs) { clock.setup(startDateTimeMs) }
    DateTimeWidget { id: clock }
}
