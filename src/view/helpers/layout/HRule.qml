import QtQuick
import Felt

Rectangle {
    implicitHeight: 1
    color: "#666666"
}
