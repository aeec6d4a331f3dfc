import QtQuick
import QtQuick.Window

Window {
    id: root
    width: 1280
    height: 720
    visible: true
    title: "felt"
    color: "#0b3d2e"
}
