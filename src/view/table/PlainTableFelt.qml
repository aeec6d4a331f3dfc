import QtQuick
import Felt

// The felt of a table on the 892 x 485 design area, scaled as one piece: the
// oval, seats, cards, bets, pots and the dealer button of the plain canvas.
Item {
    id: felt
    property SimpleTableCanvas canvas
    property bool heroSeated: false
    signal joinClicked(int seatView)
    readonly property real designScale: Math.min(width / 892, height / 485)

    Item {
        id: stage
        width: 892; height: 485
        scale: felt.designScale
        transformOrigin: Item.TopLeft
        x: (felt.width - width * scale) / 2
        y: (felt.height - height * scale) / 2

        Rectangle { // rim
            x: 56; y: 44; width: 780; height: 362; radius: 181
            color: "#3B2416"
            border.color: "#1E120A"; border.width: 3
        }
        Rectangle { // cloth
            x: 72; y: 58; width: 748; height: 334; radius: 167
            gradient: Gradient {
                GradientStop { position: 0; color: "#1F7A4C" }
                GradientStop { position: 1; color: "#0F4E30" }
            }
            border.color: "#2E9A62"; border.width: 2
        }

        Repeater { // seats
            model: felt.canvas ? felt.canvas.seats : []
            delegate: Item {
                id: seatItem
                required property var modelData
                required property int index
                readonly property var s: modelData
                x: s.x; y: s.y; width: s.width; height: s.height
                visible: s.visible
                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    visible: s.state !== "emptySeat" && s.state !== "emptySeatWithJoinButton"
                    color: s.state === "sittingOut" ? "#2A2C33" : "#17181D"
                    opacity: 0.93
                    border.width: s.timerSeconds > 0 ? 3 : 1
                    border.color: s.timerSeconds > 0 ? (s.hurry ? "#D50000" : "#2EB463") : "#555A66"
                    Column {
                        anchors.centerIn: parent
                        spacing: 1
                        LabelHelper { anchors.horizontalCenter: parent.horizontalCenter; text: s.text; size: 14; bold: true; color: "#F2F2F2" }
                        LabelHelper {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: s.state === "sittingOut" ? Texts.get("SittingOut", Texts.revision) || "—" : s.subText
                            size: 13; color: Theme.yellow
                        }
                    }
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 86; height: 30; radius: 15
                    visible: s.state === "emptySeat"
                    color: "#11000000"; border.color: "#4D7A62"; border.width: 1
                }
                Rectangle {
                    id: joinButton
                    objectName: "joinButton_" + seatItem.index
                    anchors.centerIn: parent
                    width: 96; height: 34; radius: 17
                    visible: s.state === "emptySeatWithJoinButton"
                    color: joinArea.pressed ? "#E0A800" : Theme.yellow
                    Accessible.role: Accessible.Button
                    Accessible.name: Texts.get("Join", Texts.revision)
                    LabelHelper { anchors.centerIn: parent; text: Texts.get("Join", Texts.revision); size: 14; bold: true; color: "#1B1B1B" }
                    MouseArea { id: joinArea; anchors.fill: parent; onClicked: felt.joinClicked(seatItem.index) }
                }
            }
        }
        Repeater { // bets
            model: felt.canvas ? felt.canvas.bets : []
            delegate: ChipBox { sprite: modelData }
        }
        Repeater { // pots
            model: felt.canvas ? felt.canvas.pots : []
            delegate: ChipBox { sprite: modelData; pot: true }
        }
        Repeater { // flying chips
            model: felt.canvas ? felt.canvas.temps : []
            delegate: ChipBox { sprite: modelData; pot: modelData.state === "background" }
        }
        Repeater { model: felt.canvas ? felt.canvas.communityCards : []; delegate: PlainCardFace { sprite: modelData } }
        Repeater { model: felt.canvas ? felt.canvas.holeCards : []; delegate: PlainCardFace { sprite: modelData } }
        Rectangle { // dealer button
            readonly property var s: felt.canvas ? felt.canvas.dealerButtonSprite : null
            x: s ? s.x : 0; y: s ? s.y : 0
            width: 24; height: 24; radius: 12
            visible: s ? s.visible : false
            color: "#FAFAFA"; border.color: "#333"; border.width: 1
            Text { anchors.centerIn: parent; text: "D"; font.pixelSize: 13; font.bold: true; color: "#1B1B1B" }
        }
    }

    component ChipBox: Item {
        property var sprite
        property bool pot: false
        x: sprite ? sprite.x : 0; y: sprite ? sprite.y : 0
        width: sprite ? sprite.width : 0; height: sprite ? sprite.height : 0
        visible: sprite ? sprite.visible && sprite.amount > 0 : false
        opacity: sprite ? sprite.alpha : 1
        Rectangle {
            anchors.centerIn: parent
            width: Math.max(parent.width, label.implicitWidth + 30); height: parent.height
            radius: height / 2
            color: pot ? "#CC0B1F14" : "#99000000"
            border.color: pot ? Theme.yellow : "#00000000"
            Row {
                anchors.centerIn: parent
                spacing: 5
                Rectangle {
                    width: 14; height: 14; radius: 7
                    anchors.verticalCenter: parent.verticalCenter
                    color: "#D50000"; border.color: "#FFFFFF"; border.width: 2
                }
                LabelHelper { id: label; text: sprite ? sprite.text : ""; size: 13; bold: true; color: "#FFFFFF" }
            }
        }
    }
}
