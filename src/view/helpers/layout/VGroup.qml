import QtQuick
import Felt

// A vertical group with a fixed gap and padding.
Column {
    property real gap: 5
    property real paddingAll: 5
    property string horizontalAlign: "center"
    property string verticalAlign: "top"
    spacing: gap
    padding: paddingAll
}
