import QtQuick
import Felt

// One of the player's cash-out requests: its date, amount and state badge.
Item {
    id: renderer
    property var request: ({})
    property real padding: 5
    height: Math.max(46, Math.max(badge.implicitHeight, first.implicitHeight) + 2 * padding + 4)
    Row {
        objectName: "PRCashoutHistory_Item"
        anchors.fill: parent; anchors.margins: renderer.padding
        spacing: 6
        LabelHelper { id: first; objectName: "requestDate"; width: parent.width * 0.42; height: parent.height; text: renderer.request.requestDate || ""; size: 13; color: "#9EA3AD"; horizontalAlign: "left"; identifies: true; fitsWords: true }
        LabelHelper { objectName: "amount"; width: parent.width * 0.24; height: parent.height; text: renderer.request.amount || ""; size: 14; bold: true; horizontalAlign: "right" }
        CashoutStateBadge { id: badge; objectName: "state"; width: parent.width * 0.34 - 12; height: parent.height; text: renderer.request.state || ""; badgeColor: renderer.request.stateColor || "transparent" }
    }
    Rectangle { anchors.bottom: parent.bottom; x: 10; width: parent.width - 20; height: 1; color: "#2A2D36" }
}
