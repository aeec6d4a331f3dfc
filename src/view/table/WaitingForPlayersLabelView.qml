import QtQuick
import Felt
import FeltScreens

// The fast-fold notice shown while the pool waits for players: centred on its
// parent, under the table until the waiting state lifts it above.
Item {
    id: notice
    property WaitingForPlayersLabel label: null
    objectName: "waitingForPlayersRect"
    anchors.centerIn: parent
    width: text.implicitWidth + 48
    height: text.implicitHeight + 24
    z: label && label.onTop ? 100 : -1
    visible: !!label && label.visible
    opacity: label ? label.alpha : 0
    enabled: false
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "#D0101318"
        border.color: "#40FFFFFF"
    }
    LabelHelper {
        id: text
        anchors.centerIn: parent
        text: Texts.get("WaitingForPlayers", Texts.revision)
        color: "white"
        size: 22
        bold: true
    }
}
