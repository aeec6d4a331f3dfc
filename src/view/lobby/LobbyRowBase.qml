import QtQuick
import Felt

// A lobby list row: a tap triggers and selects it; a long press does neither and
// asks for the row's detail instead. A row of a lobby list names its key: the
// selection stays with that key wherever a change of the list puts it, and a touch
// on a place whose row became another one is neither a tap nor a long press.
// Assistive technology reads the row as one item (each kind of row gives its
// name) and presses it as a tap does.
Rectangle {
    id: row
    Accessible.role: Accessible.ListItem
    Accessible.onPressAction: row.activate()
    // Selects the row and triggers it.
    function activate() {
        if (row.ListView.view) {
            row.ListView.view.currentIndex = row.rowIndex
            if (row.rowKey !== undefined)
                row.ListView.view.selectedKey = row.rowKey
        }
        row.tapped()
    }
    // A row's name for assistive technology: the texts given, the empty ones left
    // out, joined by commas. Joined without an array or a closure, as a push gives
    // every shown row new texts and the script's garbage would be collected again
    // and again.
    function nameOf(a: string, b: string, c: string, d: string): string {
        let s = a
        if (b !== "")
            s += (s !== "" ? ", " : "") + b
        if (c !== "")
            s += (s !== "" ? ", " : "") + c
        if (d !== "")
            s += (s !== "" ? ", " : "") + d
        return s
    }
    property var rowKey: undefined
    property bool isSelected: rowKey === undefined ? ListView.isCurrentItem
                                                   : ListView.view !== null && ListView.view.selectedKey === rowKey
    property bool hasLongPress: true
    property int rowIndex: index
    // A row the list has let go of (its game taken out of the list or the
    // filter) is kept aside for reuse at its old place: hidden until reused, so it
    // never stands under or over the live row there.
    visible: rowIndex >= 0
    signal tapped()
    signal longPressed()
    width: ListView.view ? ListView.view.width : 360
    // Lower on a phone held sideways, so the short stage still shows five rows;
    // a row's two lines then stand without a gap.
    readonly property bool low: !Stage.isTablet && !Stage.isPortrait
    readonly property int lineGap: low ? 0 : 3
    height: low ? 46 : 60
    color: isSelected ? "#2C3A33" : (rowIndex % 2 ? "#1E2026" : "#24262E")
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#30333C" }
    Rectangle { visible: row.isSelected; width: 3; height: parent.height; color: Theme.yellow }
    TapHandler {
        id: tap
        // Set while the touch in progress has become a long press.
        property bool wasLongPress: false
        // The row the touch in progress began on.
        property var pressedKey: undefined
        onPressedChanged: if (pressed) { wasLongPress = false; pressedKey = row.rowKey }
        onTapped: {
            if (wasLongPress) {
                wasLongPress = false
                return
            }
            if (row.rowKey !== pressedKey)
                return
            row.activate()
        }
        onLongPressed: {
            wasLongPress = true
            if (row.hasLongPress && row.rowKey === pressedKey) row.longPressed()
        }
    }
}
