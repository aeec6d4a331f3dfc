import QtQuick
import Felt
import FeltScreens

// Busted out of a re-entry tournament: the re-entries left, and the way back in.
DialogSimple {
    id: dialog
    objectName: "ReentryPlayerBustedOutDialog"
    property ReentryPlayerBustedOutDialog logic: ReentryPlayerBustedOutDialog {}
    readonly property int rev: Texts.revision
    function tr(k) { return Texts.get(k, rev) }
    width: 280; height: 200
    title: tr("BustedOutTitle")
    function close(dispose) { logic.close() }
    Item {
        width: dialog.width
        height: dialog.height - dialog.headerLayoutGroup.height - 1
        LabelHelper {
            objectName: "entriesMessage"
            anchors.top: parent.top; anchors.topMargin: 14
            anchors.left: parent.left; anchors.right: parent.right; anchors.leftMargin: 16; anchors.rightMargin: 16
            text: dialog.logic.entriesMessage
            size: 14; color: "#EEEEEE"
            wrapMode: Text.WordWrap
        }
        Row {
            anchors.bottom: parent.bottom; anchors.bottomMargin: 14
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24
            LabelHelper {
                objectName: "cancelButton"
                visible: dialog.logic.cancelVisible
                anchors.verticalCenter: parent.verticalCenter
                text: dialog.tr("Cancel")
                size: 15; color: "#C9CCD3"
                touchable: true
                Accessible.role: Accessible.Button
                onTriggered: dialog.logic.cancel()
            }
            FormattedButton {
                objectName: "okOrQueryButton"
                text: dialog.logic.buttonLabel
                onClicked: dialog.logic.okOrQueryButton_triggeredHandler()
            }
        }
    }
}
