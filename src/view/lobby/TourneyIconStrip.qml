import QtQuick
import Felt
import FeltScreens

// The icons of a tournament from the shared legend; takes no room when it has none.
Row {
    id: strip
    property var iconKeys: []
    readonly property var entries: LobbyRules.iconURLs(iconKeys)
    visible: entries.length > 0
    height: visible ? 18 : 0
    spacing: 3
    Repeater {
        model: strip.entries
        Image {
            required property string modelData
            width: 18; height: 18
            sourceSize: Qt.size(36, 36)
            asynchronous: true
            source: modelData
        }
    }
}
