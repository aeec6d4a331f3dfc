import QtQuick
import Felt

// A horizontal group with a fixed gap and padding.
Row {
    property real gap: 5
    property real paddingAll: 1
    property string horizontalAlign: "center"
    property string verticalAlign: "middle"
    spacing: gap
    padding: paddingAll
}
