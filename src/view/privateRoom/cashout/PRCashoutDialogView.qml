import QtQuick
import Felt
import FeltScreens

// A member's cash-out request: the chips that may be cashed out and those on
// tables, the amount, and the server's answer. The close X stays in every look.
DialogHeaderX {
    id: dialog
    objectName: "PRCashoutDialog"
    property PRCashoutDialog logic: PRCashoutDialog {}
    readonly property int rev: Texts.revision
    function tr(k) { return Texts.get(k, rev) }
    function close(dispose) { logic.close() }
    function cashout() { if (!logic.cashoutButton_triggeredHandler(amountInput.text, amountInput.prompt)) amountInput.forceActiveFocus() }
    width: 300; height: 260
    // The room and its kind stand in the title; the form keeps room for the amount's error callout.
    title: logic.roomName + " (" + logic.roomOrLeague + ")"
    closeIcon.Accessible.name: tr("Close")
    closeIcon.objectName: "cashoutCloseIcon"
    LoadingUI { objectName: "loading"; anchors.centerIn: parent; visible: dialog.logic.currentStateVesk === "loading" }
    Column {
        objectName: "loaded"
        visible: dialog.logic.currentStateVesk === "loaded"; enabled: visible
        anchors.fill: parent; anchors.margins: 14
        spacing: 8
        StandardMoneyDataField { objectName: "availableField"; width: parent.width; size: 13; title: dialog.tr("AvailableForCashout"); money: dialog.logic.availableChips }
        StandardMoneyDataField { objectName: "tableField"; width: parent.width; size: 13; title: dialog.tr("ChipsOnTables"); money: dialog.logic.tableChips }
        Item { width: 1; height: 26 }
        MoneyTextInput {
            id: amountInput
            objectName: "amountInput"
            width: parent.width
            prompt: dialog.tr("Amount")
            errorString: dialog.logic.amountError
            onEnter: dialog.cashout()
        }
        FormattedButton { objectName: "cashoutButton"; width: parent.width; height: 40; text: dialog.tr("RequestCashout"); onClicked: dialog.cashout() }
    }
    LabelHelper {
        objectName: "response"
        visible: dialog.logic.currentStateVesk === "response"
        anchors.fill: parent; anchors.margins: 18
        text: dialog.logic.responseMessage
        size: 14
        wrapMode: Text.WordWrap
    }
}
