import QtQuick
import Felt
import FeltScreens

// A row of the open tables: badge, table name and the hero's mini cards; the
// badge blinks while the hero must act there.
Item {
    id: row
    property alias table: renderer.table
    property real padding: 5
    readonly property alias renderer: renderer
    signal triggered()
    height: 40
    Accessible.role: Accessible.Button
    Accessible.name: renderer.tableName
    Accessible.onPressAction: row.triggered()

    ItemRenderer_Table { id: renderer }

    function cardText(i) {
        if (i < 0 || i > 51) return ""
        return "23456789TJQKA"[i % 13] + ["\u2663", "\u2666", "\u2665", "\u2660"][Math.floor(i / 13)]
    }

    Row {
        id: item
        anchors.fill: parent
        anchors.margins: row.padding
        spacing: 6
        CircleLabel {
            id: gameType
            objectName: "gameType"
            width: 30; height: 30
            anchors.verticalCenter: parent.verticalCenter
            color: renderer.badgeColor
            labelColor: "white"
            text: renderer.gameCode
            size: renderer.badgeTextSize > 0 ? renderer.badgeTextSize : 10
            touchable: false
            opacity: 1
            SequentialAnimation on opacity {
                running: renderer.isTurn
                loops: Animation.Infinite
                NumberAnimation { to: 0; duration: 1000 }
                NumberAnimation { to: 1; duration: 1000 }
                onRunningChanged: if (!running) gameType.opacity = 1
            }
        }
        LabelHelper {
            objectName: "tableName"
            width: parent.width - gameType.width - cardsRow.width - 12
            height: parent.height
            text: renderer.tableName
            size: 13
            elide: Text.ElideRight
            horizontalAlign: "left"
        }
        Row {
            id: cardsRow
            spacing: 2
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: renderer.cards
                Rectangle {
                    required property var modelData
                    objectName: "miniCard"
                    visible: modelData >= 0
                    width: visible ? 14 : 0; height: 26
                    radius: 2
                    color: "white"
                    Text {
                        anchors.centerIn: parent
                        text: row.cardText(parent.modelData)
                        font.pixelSize: 8
                        color: (parent.modelData >= 13 && parent.modelData < 39) ? "#D50000" : "black"
                    }
                }
            }
        }
    }
    MouseArea { anchors.fill: parent; onReleased: row.triggered() }
}
