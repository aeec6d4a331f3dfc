import QtQuick
import Felt

Column {
    property string label: ""
    padding: 4
    LabelHelper {
        text: parent.label
        color: Theme.red
        size: 12
        wrapMode: Text.WordWrap
        width: parent.width - parent.padding * 2
        horizontalAlign: "left"
    }
}
