import QtQuick
import FeltStart

// Every screen fills the screen group; its behaviour is `logic`.
Rectangle {
    id: screen
    property QtObject logic: null
    readonly property int rev: Texts.revision
    function tr(key) { return Texts.get(key, screen.rev) }
    // Put away out of the group, a screen keeps the stage's size, so that hiding
    // and showing it again lays none of it out anew.
    width: parent ? parent.width : (Stage.width > 0 ? Stage.width : 360)
    height: parent ? parent.height : (Stage.height > 0 ? Stage.height : 640)
    color: Theme.background
}
