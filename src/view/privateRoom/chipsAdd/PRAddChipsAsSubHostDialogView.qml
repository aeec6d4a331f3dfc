import QtQuick
import Felt
import FeltScreens

// A sub-host adds room chips to a member in two steps: the amount and Confirm,
// then the confirming view and OK. The footer stays while the command waits.
DialogOKCancelBackConfirm {
    id: dialog
    objectName: "PRAddChipsAsSubHostDialog"
    property PRAddChipsAsSubHostDialog logic: PRAddChipsAsSubHostDialog {}
    property alias amountInput: amountInput
    readonly property int rev: Texts.revision
    readonly property string look: logic.currentStateVesk
    width: 300; height: 250
    title: Texts.get("AddChips", rev)
    okLabel: Texts.get("OK", rev)
    confirmLabel: Texts.get("Confirm", rev)
    function ok() { logic.ok() }
    function confirm() { logic.confirm(amountInput.text, amountInput.prompt) }
    function back() { logic.back() }
    function cancel() { logic.cancel() }
    function close(dispose) { logic.cancel() }
    onLookChanged: applyLook()
    Component.onCompleted: applyLook()
    function applyLook() {
        if (look === "loading") showLoading(); else showContent()
        backButton.visible = look === "confirmView"
        okButton.visible = look === "confirmView"
        confirmButton.visible = look === "addView"
    }
    Connections {
        target: dialog.logic
        function onFocusAmount() { amountInput.forceActiveFocus() }
    }

    Column {
        id: addView
        objectName: "addView"
        visible: dialog.look === "addView"
        width: parent.width; spacing: 8
        LabelHelper {
            width: parent.width
            text: Texts.arg("AddChipsToXInY", [dialog.logic.nickname, dialog.logic.roomOrLeague], dialog.rev)
            size: 13; color: "#EEEEEE"; wrapMode: Text.WordWrap
        }
        MoneyTextInput {
            id: amountInput
            objectName: "amountInput"
            width: parent.width
            size: 16
            prompt: Texts.get("Amount", dialog.rev)
            Accessible.name: Texts.get("Amount", dialog.rev)
            errorString: dialog.logic.errorString
            // Below, where the amount view has room, so the body stays readable.
            isTopErrorString: false
            onEnter: dialog.confirm()
        }
    }
    LabelHelper {
        id: confirmView
        objectName: "confirmView"
        visible: dialog.look === "confirmView"
        width: parent.width
        text: dialog.logic.confirmText
        size: 14; color: "#EEEEEE"; wrapMode: Text.WordWrap
    }
}
