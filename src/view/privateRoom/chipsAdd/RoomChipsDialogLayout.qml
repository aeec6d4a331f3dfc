import QtQuick
import Felt

// The one-step chips popups (the host's add and remove): a body naming the member
// and the room, the amount, OK and Cancel. While the command waits, the loading
// view keeps its Cancel.
DialogOKCancel {
    id: dialog
    property QtObject logic: null
    property string bodyKey: ""
    property alias amountInput: amountInput
    readonly property int rev: Texts.revision
    width: 260; height: 220
    okLabel: Texts.get("OK", rev)
    cancelLabel: Texts.get("Cancel", rev)
    function ok() { logic.ok(amountInput.text, amountInput.prompt) }
    function cancel() { logic.cancel() }
    function close(dispose) { logic.cancel() }
    Connections {
        target: dialog.logic
        function onCurrentStateVeskChanged() { dialog.applyLook() }
        function onFocusAmount() { amountInput.forceActiveFocus() }
    }
    function applyLook() { if (logic.currentStateVesk === "loading") showLoading(); else showContent() }
    Component.onCompleted: applyLook()

    LabelHelper {
        objectName: "bodyText"
        width: parent.width
        text: Texts.arg(dialog.bodyKey, [dialog.logic.nickname, dialog.logic.roomOrLeague], dialog.rev)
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
        onEnter: dialog.ok()
    }
}
