import QtQuick
import Felt
import FeltScreens

// Adds points with a note to one member of a league.
DialogOKCancel {
    id: dialog
    objectName: "PRAddLeaguePointsManuallyDialog"
    property PRAddLeaguePointsManuallyDialog logic: PRAddLeaguePointsManuallyDialog {}
    readonly property int rev: Texts.revision
    function tr(k) { return Texts.get(k, rev) }
    width: 350; height: 300
    title: Texts.arg("LeagueAddPointsTo", [logic.nickname], rev)
    okLabel: tr("LeagueAddPoints")
    cancelLabel: tr("Cancel")
    function close(dispose) { logic.close() }
    initialFocus: pointsInput
    Component.onCompleted: { okButton.objectName = "okButton"; cancelButton.objectName = "cancelButton" }
    onOkRequested: logic.ok(pointsInput.text, noteInput.text)
    onCancelRequested: logic.cancel()
    Connections {
        target: dialog.logic
        function onFocusPoints() { pointsInput.forceActiveFocus() }
    }
    FormattedTextInput {
        id: pointsInput
        objectName: "pointsInput"
        width: parent.width
        prompt: dialog.logic.prompt
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        errorString: dialog.logic.pointsError
        onTextChanged: dialog.logic.pointsTyped(text)
        onEnter: noteInput.forceActiveFocus()
    }
    FormattedTextArea {
        id: noteInput
        objectName: "noteInput"
        width: parent.width; height: 100
        prompt: dialog.tr("LeagueNotePrompt")
    }
}
