import QtQuick
import Felt
import FeltScreens

// The jackpot banner of a lobby: chevrons either side of the shown jackpot's
// name and live amount. Hidden, and out of its host's layout, while its room
// has no jackpot.
Item {
    id: bannerView
    objectName: "bbjWidget"
    property BBJLobby banner: null
    readonly property bool shown: banner !== null && banner.visible
    visible: shown
    implicitHeight: shown ? 50 : 0
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 10; anchors.rightMargin: 10
        anchors.topMargin: 6; anchors.bottomMargin: 2
        radius: 10
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#4A0D26" }
            GradientStop { position: 0.5; color: "#7A1538" }
            GradientStop { position: 1; color: "#4A0D26" }
        }
        border.color: "#D9A93A"; border.width: 1

        ChevronLeftIcon {
            id: lessButton
            objectName: "lessButton"
            anchors.left: parent.left; anchors.leftMargin: 2
            width: 36; height: parent.height
            color: "#F2D27A"
            visible: bannerView.banner && bannerView.banner.isButtonsVisible
            Accessible.name: Texts.get("Access_Previous", Texts.revision)
            onTriggered: bannerView.banner.lessButton()
        }
        Column {
            id: labels
            anchors.centerIn: parent
            width: parent.width - 84
            spacing: 0
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                LabelHelper {
                    id: captionLabel
                    objectName: "captionLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: bannerView.banner ? Texts.get("BadBeatJackpot", Texts.revision).toUpperCase() : ""
                    size: 9; bold: true; color: "#F2D27A"
                    font.letterSpacing: 1
                    touchable: true
                    onTriggered: bannerView.banner.labelTriggered()
                }
                LabelHelper {
                    id: bbjLabel
                    objectName: "bbjLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, labels.width - captionLabel.width - 6)
                    text: bannerView.banner ? bannerView.banner.bbjName : ""
                    size: 11; color: "#FFE9F0"
                    elide: Text.ElideRight
                    touchable: true
                    onTriggered: bannerView.banner.labelTriggered()
                }
            }
            LabelHelper {
                id: amountLabel
                objectName: "amountLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                text: bannerView.banner ? bannerView.banner.amountLabel : ""
                size: 19; bold: true; color: "#FFD54A"
                style: Text.Raised; styleColor: "#3A0716"
                touchable: true
                onTriggered: bannerView.banner.labelTriggered()
            }
        }
        ChevronRightIcon {
            id: moreButton
            objectName: "moreButton"
            anchors.right: parent.right; anchors.rightMargin: 2
            width: 36; height: parent.height
            color: "#F2D27A"
            visible: bannerView.banner && bannerView.banner.isButtonsVisible
            Accessible.name: Texts.get("Access_Next", Texts.revision)
            onTriggered: bannerView.banner.moreButton()
        }
    }
}
