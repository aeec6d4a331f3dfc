import QtQuick
import Felt
import FeltScreens

LabelHelper {
    property alias ticker: ticker
    text: ticker.text
    TickerLabel { id: ticker }
}
