import QtQuick
import Felt
import FeltScreens

// The league pot's payout: one field of percentages by placement, checked and sent.
PanelScreenFrame {
    id: screen
    logic: LeaguePotScreen {}
    hasScheduledUpdate: true
    Connections {
        target: screen.logic
        function onShowFieldError() {
            scrollTo.to = Math.max(0, Math.min(payoutListInput.y - 10, flick.contentHeight - flick.height))
            scrollTo.restart()
            payoutListInput.forceActiveFocus()
        }
        function onPayoutTextChanged() { payoutListInput.text = screen.logic.payoutText }
    }
    Flickable {
        id: flick
        objectName: "loaded"
        anchors.fill: parent; anchors.margins: 10
        contentHeight: potColumn.height + 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        NumberAnimation { id: scrollTo; target: flick; property: "contentY"; duration: 500 }
        Column {
            id: potColumn
            width: Math.min(parent.width, Theme.readableWidth); x: (parent.width - width) / 2; spacing: 10
            LabelHelper {
                width: parent.width
                text: screen.tr("LeaguePotPayoutExplained")
                size: 13; color: "#C9CCD3"; wrapMode: Text.WordWrap; horizontalAlign: "left"
            }
            FormattedTextArea {
                id: payoutListInput
                objectName: "payoutListInput"
                width: parent.width; height: 120
                size: 14
                prompt: screen.tr("LeaguePotPayoutPrompt")
                errorString: screen.logic.errorString
            }
            FormattedButton {
                objectName: "payoutCreatorTool"
                width: parent.width; height: 40
                primary: false
                text: screen.tr("PayoutCreator")
                onClicked: screen.logic.payoutCreatorTool()
            }
            FormattedButton {
                objectName: "updateLeaguePayoutButton"
                width: parent.width; height: 44
                text: screen.tr("LeaguePotUpdate")
                onClicked: screen.logic.updateLeaguePayoutButton_triggeredHandler(payoutListInput.text)
            }
            LabelHelper {
                width: parent.width
                text: screen.tr("LeaguePotPayoutExample")
                size: 12; color: "#9A9DA6"; wrapMode: Text.WordWrap; horizontalAlign: "left"
            }
        }
    }
}
