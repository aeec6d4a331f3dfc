import QtQuick
import Felt

// The look of a Seat: avatar with its ring, the name plate with nickname and
// stack, the action badge, the turn bar and the join button.
Item {
    id: seatView
    property var seat: null
    // The smallest design sizes its texts stay readable at and its join
    // button takes a finger at, shown this small (the canvas works them out).
    property real readableSize: 0
    property real touchSize: 0
    readonly property var lay: seat ? seat.layout : ({})
    readonly property var badge: seat ? seat.badge : ({})
    x: seat ? seat.x : 0
    y: seat ? seat.y : 0
    width: 206; height: 77
    visible: seat ? seat.visible && seat.showPanel : false
    opacity: seat ? seat.alpha : 1
    Component.onCompleted: if (seat) seat.markBuilt()

    function badgePart(name) { return badge[name] || ({visible: false, alpha: 0}) }

    // Name plate.
    Rectangle {
        id: seatPanel_background
        visible: seatView.seat && seatView.seat.showPlayer
        x: seatView.lay.boxX || 0; y: seatView.lay.boxY || 7
        width: 172; height: 56
        radius: 12
        gradient: Gradient {
            GradientStop { position: 0; color: "#2B2E36" }
            GradientStop { position: 1; color: "#101216" }
        }
        opacity: seatView.seat && seatView.seat.showSittingOut ? 0.75 : 0.94
    }
    Rectangle {
        id: seatPanel_chrome
        visible: seatPanel_background.visible
        x: seatPanel_background.x; y: seatPanel_background.y
        width: 172; height: 56
        radius: 12
        color: "transparent"
        border.color: seatView.seat && seatView.seat.showTrough ? "#FFC400" : "#5A5E6A"
        border.width: seatView.seat && seatView.seat.showTrough ? 2 : 1.2
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2
            width: parent.width - 40; height: 1
            color: "#3C404A"
        }
    }
    LabelHelper {
        id: label_nickname
        objectName: "seatNickname"
        visible: seatView.seat && seatView.seat.showPlayer
        x: seatView.width / 2 + (seatView.lay.labelDx || 0) - width / 2
        y: seatView.height / 2 - 17 - height / 2
        width: 150
        text: seatView.seat ? seatView.seat.nickname : ""
        size: Math.max(seatView.seat ? seatView.seat.nicknameSize : 15, seatView.readableSize)
        color: "white"
        elide: Text.ElideRight
    }
    Repeater {
        model: [["blue", "#1565C0", "#0D3C78"], ["green", "#2EB463", "#16683A"], ["purple", "#7E57C2", "#4A2C85"],
                ["red", "#D32F2F", "#7F1212"], ["yellow", "#F2B705", "#9A6F00"]]
        Rectangle {
            required property var modelData
            readonly property var part: seatView.badgePart(modelData[0])
            x: seatView.lay.badgeX || 34
            y: modelData[0] === "purple" ? (seatView.lay.purpleY || 8) : (seatView.lay.badgeY || 8)
            width: 172; height: modelData[0] === "purple" ? 27 : 28
            radius: 12
            visible: part.visible
            opacity: part.alpha
            gradient: Gradient {
                GradientStop { position: 0; color: modelData[1] }
                GradientStop { position: 1; color: modelData[2] }
            }
        }
    }
    LabelHelper {
        id: label_action
        readonly property var part: seatView.badgePart("label")
        visible: part.visible
        opacity: part.alpha
        x: seatView.width / 2 + (seatView.lay.labelDx || 0) - width / 2
        y: seatView.height / 2 - 18 - height / 2
        text: seatView.seat ? seatView.seat.badgeText : ""
        size: Math.max(14, seatView.readableSize); bold: true; color: "white"
    }
    LabelHelper {
        id: label_money
        objectName: "seatMoney"
        visible: seatView.seat && seatView.seat.showMoney
        x: seatView.width / 2 + (seatView.lay.labelDx || 0) - width / 2
        y: seatView.height / 2 + 9 - height / 2
        text: seatView.seat ? seatView.seat.moneyText : ""
        size: Math.max(15, seatView.readableSize); bold: true; color: "#F9DD88"
    }
    LabelHelper {
        id: label_sittingOut
        visible: seatView.seat && seatView.seat.showSittingOut
        x: seatView.width / 2 + (seatView.lay.labelDx || 0) - width / 2
        y: seatView.height / 2 + 8 - height / 2
        text: Texts.get("SittingOut", Texts.revision)
        size: Math.max(13, seatView.readableSize); color: "#00D9D9"
    }
    Rectangle {
        id: seatPanel_progress_background
        visible: seatView.seat && seatView.seat.showTrough
        x: seatView.lay.troughX || 57; y: 62
        width: 127; height: 15
        radius: 7.5
        color: "#0B0C0F"
        border.color: "#4A4E58"
    }
    Rectangle {
        visible: seatView.seat && (seatView.seat.barGreenVisible || seatView.seat.barRedVisible) && seatView.seat.showTrough
        x: seatView.lay.barX || 66; y: 65
        width: seatView.seat ? seatView.seat.barWidth : 0; height: 9
        radius: 4.5
        color: seatView.seat && seatView.seat.barGreenVisible ? "#3DDC84" : "#FF4B3E"
    }
    AvatarDisplay {
        id: avatar
        visible: seatView.seat && seatView.seat.showPlayer
        x: seatView.lay.avatarX || 0; y: 0
        width: 71; height: 71
        source: seatView.seat ? seatView.seat.avatar : null
    }
    FormattedButton {
        id: joinButton
        visible: seatView.seat && seatView.seat.showJoinButton
        anchors.centerIn: parent
        width: Math.max(implicitWidth, seatView.touchSize)
        height: Math.max(implicitHeight, seatView.touchSize)
        text: Texts.get("JOIN", Texts.revision)
        size: Math.max(16, seatView.readableSize)
        onClicked: seatView.seat.joinButtonClicked()
    }
}
