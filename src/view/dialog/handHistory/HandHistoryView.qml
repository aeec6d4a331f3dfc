import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// One hand's text with steps to the hands before and after it.
ScreenBase {
    id: screen
    objectName: "HandHistory"
    logic: HandHistory {}
    readonly property HandHistory hand: logic
    color: "#16181E"
    focus: true
    Keys.onBackPressed: hand.backPressed()
    Keys.onEscapePressed: hand.backPressed()
    Keys.onMenuPressed: hand.menuPressed()

    ScreenHeader {
        id: header
        title: screen.tr("HandHistory")
        hasScheduledUpdate: false
        onCloseClicked: hand.close()
    }

    Item {
        id: state1
        objectName: "state1"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        visible: hand.currentStateVesk === "state1"

        Rectangle {
            id: navBar
            width: parent.width; height: 50
            color: "#1E2128"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#2E323B" }
            ChevronLeftIcon {
                id: previousButton
                objectName: "previousButton"
                x: 6; width: 44; height: parent.height
                visible: hand.previousButtonVisibility
                onTriggered: hand.previousButton_triggered()
            }
            Column {
                anchors.centerIn: parent
                LabelHelper {
                    objectName: "handNumberLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Texts.arg("HandNumberX", [hand.handNumberString], screen.rev)
                    size: 15; bold: true; color: Theme.yellow
                }
            }
            ChevronRightIcon {
                id: nextButton
                objectName: "nextButton"
                anchors.right: parent.right; anchors.rightMargin: 6
                width: 44; height: parent.height
                visible: hand.nextButtonVisibility
                onTriggered: hand.nextButton_triggered()
            }
        }
        Flickable {
            id: textScroller
            objectName: "handHistoryScroller"
            anchors.top: navBar.bottom; anchors.bottom: parent.bottom
            anchors.left: parent.left; anchors.right: parent.right
            anchors.margins: 10
            clip: true
            contentHeight: textCard.height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Rectangle {
                id: textCard
                width: textScroller.width
                height: handHistoryTextLabel.height + 24
                radius: 8
                color: "#1E2128"
                border.color: "#2E323B"
                Text {
                    id: handHistoryTextLabel
                    objectName: "handHistoryTextLabel"
                    x: 12; y: 12; width: parent.width - 24
                    text: hand.handHistoryText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: "monospace"
                    font.pixelSize: 12
                    lineHeight: 1.15
                    color: "#E6E8EC"
                }
            }
        }
    }

    LoadingUI {
        objectName: "loading"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        visible: hand.currentStateVesk === "loading"
    }
}
