import QtQuick
import Felt

// Every screen fills the screen group; its behaviour is `logic`.
Rectangle {
    id: screen
    property QtObject logic: null
    readonly property int rev: Texts.revision
    function tr(key) { return Texts.get(key, screen.rev) }
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    color: Theme.background
}
