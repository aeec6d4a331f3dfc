import QtQuick
import QtQuick.Controls.Basic
import Felt
import FeltScreens

// The player's hands in one room within a chosen period, and one hand's text.
ScreenBase {
    id: screen
    objectName: "HandHistoryForPeriod"
    logic: HandHistoryForPeriod {}
    readonly property HandHistoryForPeriod period: logic
    color: "#16181E"
    focus: true
    Keys.onBackPressed: period.backPressed()
    Keys.onEscapePressed: period.backPressed()
    Keys.onMenuPressed: period.menuPressed()

    ScreenHeader {
        id: header
        title: screen.tr("HandHistoryforPeriod") + ": " + period.roomName
        hasScheduledUpdate: false
        onCloseClicked: period.close()
    }

    Item {
        id: state1
        objectName: "state1"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        visible: period.currentStateVesk === "state1"

        Rectangle {
            id: form
            width: parent.width; height: formColumn.height + 24
            color: "#1E2128"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#2E323B" }
            Column {
                id: formColumn
                width: Math.min(parent.width - 28, Theme.readableWidth); x: (parent.width - width) / 2; y: 12;
                spacing: 10
                Row {
                    width: parent.width; spacing: 10
                    Column {
                        width: (parent.width - 10) / 2; spacing: 4
                        LabelHelper { text: screen.tr("StartDate"); size: 11; color: "#9AA0A6"; horizontalAlign: "left"; width: parent.width }
                        DateSelectorInput {
                            id: startDate
                            objectName: "startDate"
                            width: parent.width; height: 40
                            prompt: screen.tr("SelectStartDate")
                            input.onTextChanged: period.setStartDate(dateSelected ? dateSelected : new Date(NaN))
                        }
                    }
                    Column {
                        width: (parent.width - 10) / 2; spacing: 4
                        LabelHelper { text: screen.tr("EndDate"); size: 11; color: "#9AA0A6"; horizontalAlign: "left"; width: parent.width }
                        DateSelectorInput {
                            id: endDate
                            objectName: "endDate"
                            width: parent.width; height: 40
                            prompt: screen.tr("SelectEndDate")
                            input.onTextChanged: period.setEndDate(dateSelected ? dateSelected : new Date(NaN))
                        }
                    }
                }
                FormattedButton {
                    id: viewHandsButton
                    objectName: "viewHandsButton"
                    width: parent.width; height: 42
                    text: screen.tr("ViewHands")
                    enabled: period.viewHandsButtonEnabled
                    opacity: enabled ? 1 : 0.45
                    onClicked: period.viewHandsButton_triggeredHandler()
                }
            }
        }
        Rectangle {
            id: listCaption
            anchors.top: form.bottom
            width: parent.width; height: 30
            color: "#12151A"
            visible: period.loadedString !== ""
            LabelHelper {
                objectName: "loadedString"
                x: 14; anchors.verticalCenter: parent.verticalCenter
                text: period.loadedString; size: 12; bold: true; color: "#AEB2BB"
            }
        }
        ListView {
            id: handsList
            objectName: "handsList"
            anchors.top: listCaption.visible ? listCaption.bottom : form.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            model: period.handsListCollection
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            delegate: HandHistory_ItemRenderer {
                required property int index
                required property var model
                rowIndex: index
                handData: model
                selected: index === period.selectedIndex
                onTriggered: (row) => period.handsList_triggeredHandler(row)
            }
            // A new reply starts the list again at its top.
            Connections {
                target: period
                function onListRevisionChanged() { handsList.positionViewAtBeginning() }
            }
        }

        // The empty-period callout, pointing at the view button; a touch anywhere closes it.
        MouseArea {
            anchors.fill: parent
            visible: period.noHandsCalloutVisible
            z: 10
            onPressed: period.closeCallout()
        }
        Item {
            id: callout
            objectName: "noHandsCallout"
            z: 11
            visible: period.noHandsCalloutVisible
            width: Math.min(parent.width - 40, calloutLabel.implicitWidth + 32)
            height: calloutLabel.implicitHeight + 24 + 8
            anchors.horizontalCenter: parent.horizontalCenter
            y: form.y + formColumn.y + viewHandsButton.y + viewHandsButton.height + 4
            Canvas {
                width: 16; height: 8
                anchors.horizontalCenter: parent.horizontalCenter
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.fillStyle = "#F4F4F6"
                    ctx.beginPath(); ctx.moveTo(0, 8); ctx.lineTo(8, 0); ctx.lineTo(16, 8); ctx.closePath(); ctx.fill()
                }
            }
            Rectangle {
                y: 8; width: parent.width; height: parent.height - 8
                radius: 8; color: "#F4F4F6"
                LabelHelper {
                    id: calloutLabel
                    objectName: "noHandForThatPeriodLabel"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, callout.parent.width - 72)
                    wrapMode: Text.WordWrap
                    text: screen.tr("NoHandForThatPeriod"); size: 13; bold: true; color: "#1B1B1B"
                }
            }
        }
    }

    Item {
        id: state2
        objectName: "state2"
        anchors.top: header.bottom; anchors.bottom: parent.bottom
        width: parent.width
        visible: period.currentStateVesk === "state2"
        Rectangle {
            id: backBar
            width: parent.width; height: 46
            color: "#1E2128"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#2E323B" }
            ChevronLeftIcon { id: backArrow; objectName: "backArrow"; x: 4; width: 44; height: parent.height; onTriggered: period.backToList() }
            LabelHelper {
                objectName: "selectedHandCaption"
                anchors.left: backArrow.right; anchors.verticalCenter: parent.verticalCenter
                text: period.selectedHandCaption; size: 14; bold: true; color: Theme.yellow
            }
        }
        Flickable {
            id: textScroller
            anchors.top: backBar.bottom; anchors.bottom: parent.bottom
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
                    text: period.handHistoryText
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
        visible: period.currentStateVesk === "loading"
    }
}
