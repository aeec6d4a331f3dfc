import QtQuick
import QtQuick.Controls.Basic

// The component set's plain text input, in the developer screens' colours.
TextField {
    property alias prompt: field.placeholderText
    id: field
    color: "#EEEEEE"
    placeholderTextColor: "#7D828C"
    implicitHeight: 40
    Accessible.name: placeholderText
    background: Rectangle { color: "#1E2128"; border.color: "#4A4E5A"; radius: 4 }
}
