import QtQuick
import Felt

// The fast-fold table's canvas with its waiting-for-players notice, centred
// on the canvas and lifted above the table while the pool waits.
PokerTableContainerView {
    id: fastCanvas
    property FastPokerTableContainer fastTable: FastPokerTableContainer {}
    table: fastTable

    Item {
        id: waitingForPlayersRect
        readonly property var label: fastCanvas.fastTable.waitingForPlayersRect
        anchors.centerIn: parent
        width: notice.implicitWidth + 48
        height: notice.implicitHeight + 24
        z: label.onTop ? 100 : -1
        visible: label.visible
        opacity: label.alpha
        enabled: false
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: "#D0101318"
            border.color: "#40FFFFFF"
        }
        LabelHelper {
            id: notice
            anchors.centerIn: parent
            text: Texts.get("WaitingForPlayers")
            color: "white"
            size: 22
            bold: true
        }
    }
}
