import QtQuick
import Felt

// One row of a league list: its labels side by side, inset 10, in the widths
// given (fractions of the row); a chevron where a tap opens more.
LobbyRowBase {
    id: row
    property var texts: []
    property var widths: []
    property bool hasChevron: false
    property var colors: []
    height: 44
    hasLongPress: false
    Accessible.role: Accessible.ListItem
    Accessible.name: texts.join(" ")
    Row {
        x: 10; width: parent.width - 20 - (row.hasChevron ? 26 : 0); height: parent.height
        Repeater {
            model: row.texts.length
            LabelHelper {
                required property int index
                objectName: "cell" + index
                width: parent.width * (row.widths[index] || 0); height: parent.height
                text: row.texts[index]
                size: 13
                bold: index === 1
                color: row.colors[index] || "#E6E7EA"
                horizontalAlign: "left"
                elide: Text.ElideRight
            }
        }
    }
    ChevronRightIcon { visible: row.hasChevron; decorative: true; anchors.right: parent.right; width: 26; height: parent.height; color: "#777A84" }
}
