import QtQuick
import Felt

// One cash-out request of the room for the host: who asked, how much, its state;
// a tap opens the request's page.
Rectangle {
    id: renderer
    property var request: ({})
    property real padding: 5
    signal tapped()
    height: Math.max(48, Math.max(badge.implicitHeight, first.implicitHeight) + 2 * padding + 4)
    color: area.pressed ? "#2A2D36" : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: (request.nickname || "") + " " + (request.amount || "") + " " + (request.state || "")
    Accessible.onPressAction: renderer.tapped()
    Row {
        objectName: "PRCashoutHistoryHost_Item"
        anchors.fill: parent; anchors.margins: renderer.padding
        spacing: 6
        LabelHelper { id: first; objectName: "nickname"; width: parent.width * 0.36; height: parent.height; text: renderer.request.nickname || ""; size: 14; horizontalAlign: "left"; identifies: true; fitsWords: true }
        LabelHelper { objectName: "amount"; width: parent.width * 0.22; height: parent.height; text: renderer.request.amount || ""; size: 14; bold: true; horizontalAlign: "right" }
        CashoutStateBadge { id: badge; objectName: "stateLabel"; width: parent.width * 0.42 - 44; height: parent.height; text: renderer.request.state || ""; badgeColor: renderer.request.stateColor || "transparent" }
        ChevronRightIcon { decorative: true; width: 26; height: parent.height; color: "#9EA3AD" }
    }
    Rectangle { anchors.bottom: parent.bottom; x: 10; width: parent.width - 20; height: 1; color: "#2A2D36" }
    MouseArea { id: area; anchors.fill: parent; onClicked: renderer.tapped() }
}
