import QtQuick
import Felt

// A lobby list row: a tap triggers and selects it; a long press does neither and
// asks for the row's detail instead.
Rectangle {
    id: row
    property bool isSelected: ListView.isCurrentItem
    property bool hasLongPress: true
    property int rowIndex: index
    // A row the list has let go of (its game taken out of the list or the
    // filter) is kept aside for reuse at its old place: hidden until reused, so it
    // never stands under or over the live row there.
    visible: rowIndex >= 0
    signal tapped()
    signal longPressed()
    width: ListView.view ? ListView.view.width : 360
    height: 60
    color: isSelected ? "#2C3A33" : (rowIndex % 2 ? "#1E2026" : "#24262E")
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#30333C" }
    Rectangle { visible: row.isSelected; width: 3; height: parent.height; color: Theme.yellow }
    TapHandler {
        id: tap
        // Set while the touch in progress has become a long press.
        property bool wasLongPress: false
        onPressedChanged: if (pressed) wasLongPress = false
        onTapped: {
            if (wasLongPress) {
                wasLongPress = false
                return
            }
            if (row.ListView.view)
                row.ListView.view.currentIndex = row.rowIndex
            row.tapped()
        }
        onLongPressed: {
            wasLongPress = true
            if (row.hasLongPress) row.longPressed()
        }
    }
}
