import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The jackpot-hit pop-up: the jackpot and the two hands on the first page,
// one row per award on the second.
DialogHeaderX {
    id: dialog
    objectName: "BBJWonDialog"
    property BBJWonDialog logic: BBJWonDialog {}
    width: 420; height: 280
    title: logic.title
    headerBackgroundColor: "#6A1231"
    readonly property real pageViewWidth: width
    readonly property real pageViewHeight: height - 60 - 65

    function itemRendererFactoryFunction() { return rendererComponent.createObject(null) }
    Component { id: rendererComponent; BBJSeatWon_ItemRenderer {} }

    SwipeView {
        id: scrollContainer
        objectName: "scrollContainer"
        // Drawn through a layer: the suit shapes of pages out of view are clipped with it.
        layer.enabled: true
        anchors.top: parent.top; anchors.bottom: pageIndicator.top
        width: parent.width
        clip: true
        currentIndex: pageIndicator.currentIndex

        Item {
            id: view1
            objectName: "view1"
            Column {
                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 6
                LabelHelper {
                    width: parent.width
                    text: Texts.get("BadBeatJackpot", Texts.revision).toUpperCase()
                    size: 10; bold: true; color: "#D9A93A"; font.letterSpacing: 2
                }
                MoneyFormatLabel {
                    objectName: "amountLabel"
                    width: parent.width
                    money: dialog.logic.currentBBJAmount
                    size: 30; bold: true; color: "#FFD54A"
                    style: Text.Raised; styleColor: "#3A0716"
                }
                LabelHelper {
                    objectName: "tieLabel"
                    visible: dialog.logic.isPlayersTied
                    width: parent.width
                    text: dialog.logic.tieString
                    size: 12; bold: true; color: "#FF8FA6"
                    wrapMode: Text.WordWrap
                }
                Rectangle {
                    width: parent.width; height: 40; radius: 8
                    color: "#2A1A20"; border.color: "#4A2630"
                    Column {
                        x: 10; anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - losingCodes.width - 30
                        LabelHelper {
                            text: Texts.get("BBJLosingHand", Texts.revision) + (dialog.logic.isPlayersTied || dialog.logic.losingNickname === "" ? "" : " - " + dialog.logic.losingNickname)
                            objectName: "losingNicknameLabel"
                            width: parent.width; size: 10; color: "#FF8FA6"; horizontalAlign: "left"; elide: Text.ElideRight
                        }
                        LabelHelper {
                            objectName: "losingHandLabel"
                            text: dialog.logic.losingHandString
                            width: parent.width; size: 13; bold: true; color: "white"; horizontalAlign: "left"; elide: Text.ElideRight
                        }
                    }
                    BBJCardCodes { id: losingCodes; anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; codes: dialog.logic.losingCards; cardHeight: 28 }
                }
                Rectangle {
                    width: parent.width; height: 40; radius: 8
                    color: "#1A2A22"; border.color: "#26483A"
                    Column {
                        x: 10; anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - winningCodes.width - 30
                        LabelHelper {
                            text: Texts.get("BBJWinningHand", Texts.revision)
                            width: parent.width; size: 10; color: "#8FE3B5"; horizontalAlign: "left"; elide: Text.ElideRight
                        }
                        LabelHelper {
                            objectName: "winningHandLabel"
                            text: dialog.logic.winningHandString
                            width: parent.width; size: 13; bold: true; color: "white"; horizontalAlign: "left"; elide: Text.ElideRight
                        }
                    }
                    BBJCardCodes { id: winningCodes; anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; codes: dialog.logic.winningCards; cardHeight: 28 }
                }
            }
        }

        Item {
            id: view2
            objectName: "view2"
            ListView {
                id: listSeatsWon
                objectName: "listSeatsWon"
                anchors.fill: parent
                anchors.margins: 10
                spacing: 5
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: dialog.logic.seatsWonListCollection
                delegate: BBJSeatWon_ItemRenderer {
                    required property var model
                    width: listSeatsWon.width
                    rowData: model
                    owner: ListView.view
                }
            }
        }
    }

    PageIndicator {
        id: pageIndicator
        objectName: "pageIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom; anchors.bottomMargin: 4
        // The dots are small; the strip a finger taps is 32 high.
        topPadding: 12.5; bottomPadding: 12.5
        count: scrollContainer.count
        currentIndex: scrollContainer.currentIndex
        interactive: true
        delegate: Rectangle {
            required property int index
            implicitWidth: index === pageIndicator.currentIndex ? 18 : 7
            implicitHeight: 7; radius: 3.5
            color: index === pageIndicator.currentIndex ? "#FFD54A" : "#50545F"
        }
    }
}
