import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The information screen of one jackpot, on four pages the player swipes:
// the live amount, the shares, the qualifying hand and the description.
ScreenBase {
    id: screen
    objectName: "BBJInfo"
    logic: BBJInfo {}
    readonly property BBJInfo info: logic
    color: "#16181E"
    focus: true
    Keys.onBackPressed: info.backPressed()
    Keys.onEscapePressed: info.backPressed()
    Keys.onMenuPressed: info.menuPressed()
    Component.onCompleted: info.setStageSize(width, height)
    onWidthChanged: info.setStageSize(width, height)
    onHeightChanged: info.setStageSize(width, height)

    ScreenHeader {
        id: header
        title: screen.info.title
        hasScheduledUpdate: false
        onCloseClicked: screen.info.close()
    }

    SwipeView {
        id: scrollContainer
        objectName: "scrollContainer"
        // Drawn through a layer: the suit shapes of pages out of view are clipped with it.
        layer.enabled: true
        x: 10; y: header.height + 10
        width: screen.info.pageViewWidth; height: screen.info.pageViewHeight
        clip: true
        currentIndex: pageIndicator.currentIndex

        // ---- the amount ----
        Item {
            id: view1
            objectName: "view1"
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 10
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 96; height: 96; radius: 48
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#FFE082" }
                        GradientStop { position: 1; color: "#C68A12" }
                    }
                    border.color: "#FFF3C4"; border.width: 3
                    Rectangle {
                        anchors.centerIn: parent; width: 74; height: 74; radius: 37
                        color: "#7A1538"; border.color: "#5A0F29"; border.width: 2
                        LabelHelper { anchors.centerIn: parent; text: "BBJ"; size: 22; bold: true; color: "#FFD54A" }
                    }
                }
                LabelHelper {
                    width: parent.width
                    text: Texts.get("BadBeatJackpot", Texts.revision).toUpperCase()
                    size: 12; bold: true; color: "#D9A93A"; font.letterSpacing: 2
                }
                LabelHelper {
                    objectName: "nameLabel"
                    width: parent.width
                    text: screen.info.bbjName
                    size: 20; bold: true; color: "white"
                    wrapMode: Text.WordWrap
                }
                MoneyFormatLabel {
                    objectName: "amountLabel"
                    width: parent.width
                    money: screen.info.currentBBJAmount
                    size: 40; bold: true; color: "#FFD54A"
                    style: Text.Raised; styleColor: "#3A0716"
                }
                LabelHelper {
                    width: parent.width
                    text: Texts.get("BBJCurrentAmount", Texts.revision)
                    size: 12; color: "#9EA3AE"
                }
            }
        }

        // ---- the shares ----
        Item {
            id: view2
            objectName: "view2"
            Column {
                anchors.centerIn: parent
                width: Math.min(parent.width - 20, 420)
                spacing: 12
                LabelHelper {
                    width: parent.width
                    text: Texts.get("BBJShares", Texts.revision)
                    size: 17; bold: true; color: "white"
                }
                Repeater {
                    model: [
                        { key: "BBJ_TYPE_LOSER", value: screen.info.loserPercentage, color: "#FF5C7A", name: "loserPercentage" },
                        { key: "BBJ_TYPE_WINNER", value: screen.info.winnerPercentage, color: "#FFD54A", name: "winnerPercentage" },
                        { key: "BBJ_TYPE_TABLE_SHARE", value: screen.info.tableSharePercentage, color: "#4FC3F7", name: "tableSharePercentage" },
                        { key: "BBJ_TYPE_RESEED", value: screen.info.reseedPercentage, color: "#81C784", name: "reseedPercentage" }
                    ]
                    Rectangle {
                        required property var modelData
                        width: parent.width; height: 54; radius: 10
                        color: "#24262E"; border.color: "#30333C"
                        LabelHelper {
                            x: 14; y: 8
                            text: Texts.get(parent.modelData.key, Texts.revision)
                            size: 14; color: "#DADDE3"; horizontalAlign: "left"
                        }
                        LabelHelper {
                            objectName: parent.modelData.name
                            anchors.right: parent.right; anchors.rightMargin: 14; y: 6
                            text: parent.modelData.value
                            size: 18; bold: true; color: parent.modelData.color
                        }
                        Rectangle {
                            x: 14; y: 38; width: parent.width - 28; height: 6; radius: 3; color: "#1A1C22"
                            Rectangle {
                                height: parent.height; radius: 3
                                color: parent.parent.modelData.color
                                width: parent.width * Math.max(0, Math.min(1, (parseFloat(parent.parent.modelData.value.replace(/,/g, "")) || 0) / 100))
                            }
                        }
                    }
                }
            }
        }

        // ---- the qualifying hand ----
        Item {
            id: view3
            objectName: "view3"
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 16
                LabelHelper {
                    width: parent.width
                    text: Texts.get("BBJQualifyingHand", Texts.revision)
                    size: 17; bold: true; color: "white"
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: cardsRow.width + 28; height: cardsRow.height + 28; radius: 14
                    color: "#0E4A36"; border.color: "#1C6B50"; border.width: 2
                    Row {
                        id: cardsRow
                        anchors.centerIn: parent
                        spacing: 6
                        Repeater {
                            model: screen.info.cards
                            Item {
                                required property var modelData
                                required property int index
                                objectName: "card" + (index + 1)
                                readonly property real k: Math.min(1.4, (scrollContainer.width - 80) / (5 * 49 + 24))
                                width: 49 * k; height: 71 * k
                                CardView { card: parent.modelData; x: 0; y: 0; scale: parent.k; transformOrigin: Item.TopLeft }
                            }
                        }
                    }
                }
                LabelHelper {
                    objectName: "cardsToWinString"
                    width: parent.width
                    text: screen.info.cardsToWinString
                    size: 16; bold: true; color: "#FFD54A"
                    wrapMode: Text.WordWrap
                }
                LabelHelper {
                    width: parent.width - 20
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Texts.get("BBJQualifyingHandHint", Texts.revision)
                    size: 12; color: "#9EA3AE"
                    wrapMode: Text.WordWrap
                }
            }
        }

        // ---- the description ----
        Item {
            id: view4
            objectName: "view4"
            Column {
                anchors.centerIn: parent
                width: Math.min(parent.width - 20, 480)
                spacing: 12
                LabelHelper {
                    width: parent.width
                    text: Texts.get("BBJAbout", Texts.revision)
                    size: 17; bold: true; color: "white"
                }
                Rectangle {
                    width: parent.width; height: descriptionLabel.height + 28; radius: 10
                    color: "#24262E"; border.color: "#30333C"
                    LabelHelper {
                        id: descriptionLabel
                        objectName: "descriptionLabel"
                        x: 14; y: 14; width: parent.width - 28
                        text: screen.info.description
                        size: 14; color: "#DADDE3"
                        horizontalAlign: "left"
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }

    PageIndicator {
        id: pageIndicator
        objectName: "pageIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom; anchors.bottomMargin: 10
        // The dots are small; the strip a finger taps is 32 high.
        topPadding: 12; bottomPadding: 12
        count: scrollContainer.count
        currentIndex: scrollContainer.currentIndex
        interactive: true
        delegate: Rectangle {
            required property int index
            implicitWidth: index === pageIndicator.currentIndex ? 22 : 8
            implicitHeight: 8; radius: 4
            color: index === pageIndicator.currentIndex ? "#FFD54A" : "#50545F"
            Behavior on implicitWidth { NumberAnimation { duration: 120 } }
        }
    }
}
