import QtQuick
import Felt

LabelHelper {
    property alias ticker: ticker
    text: ticker.text
    TickerLabel { id: ticker }
}
