import QtQuick
import Felt
import FeltScreens

// The account-wide table defaults: loading until the server's reply fills the
// boxes; OK writes them to every logged-in server.
DialogOKCancel {
    id: dialog
    width: 300
    height: 330
    title: Texts.get("TableDefaults", Texts.revision)
    okLabel: Texts.get("OK", Texts.revision)
    cancelLabel: Texts.get("Cancel", Texts.revision)
    property alias isAutoPostBlinds: isAutoPostBlinds
    property alias isWaitForBB: isWaitForBB
    property alias isMuckLosingHand: isMuckLosingHand
    property alias isShowWinningHand: isShowWinningHand
    property alias isAutoTopOff: isAutoTopOff

    property TableBlindSettingsDialog logic: TableBlindSettingsDialog {
        onChanged: {
            isAutoPostBlinds.checked = dialog.logic.isAutoPostBlinds
            isWaitForBB.checked = dialog.logic.isWaitForBB
            isMuckLosingHand.checked = dialog.logic.isMuckLosingHand
            isShowWinningHand.checked = dialog.logic.isShowWinningHand
            isAutoTopOff.checked = dialog.logic.isAutoTopOff
            if (dialog.logic.isLoaded) { dialog.showContent(); dialog.okButton.enabled = true }
        }
    }
    Component.onCompleted: { showLoading(); okButton.enabled = false; logic.creationComplete() }
    function ok() {
        logic.ok(isAutoPostBlinds.checked, isWaitForBB.checked, isMuckLosingHand.checked,
                 isShowWinningHand.checked, isAutoTopOff.checked)
        close()
    }
    function cancel() { close() }

    FormattedCheck { id: isAutoPostBlinds; text: Texts.get("AutoPostBlinds", Texts.revision) }
    FormattedCheck { id: isWaitForBB; text: Texts.get("WaitForBB", Texts.revision) }
    FormattedCheck { id: isMuckLosingHand; text: Texts.get("MuckLosingHand", Texts.revision) }
    FormattedCheck { id: isShowWinningHand; text: Texts.get("ShowWinningHand", Texts.revision) }
    FormattedCheck { id: isAutoTopOff; text: Texts.get("AutoTopOff", Texts.revision) }
}
