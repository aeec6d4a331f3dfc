import QtQuick
import Felt
import FeltDev

// Buttons that open the client's dialogs and two sample dialogs.
DevView {
    id: view
    screenTag: "TEST_Dialog"
    Image { id: tableImage; anchors.fill: parent; opacity: 0.15 }

    function testDialogSimple_triggeredHandler() { DevTools.popDialogSimple(200, 200, "Sample Title 12345") }
    function testDialogOKCancel_triggeredHandler() { DevTools.pop("DialogOKCancel_Test") }
    function dialogOKCancelBackConfirm_Test_triggeredHandler() { DevTools.pop("DialogOKCancelBackConfirm_Test") }
    function dialogHeaderX_triggeredHandler() {
        DevTools.popDialogHeaderX(250, 250, "This sample title is much longer than a dialog header can show. It keeps going so the header has to cut it.")
    }
    function testRingGameaddChipsDialog_triggeredHandler() { DevTools.popAddChipsTest(10000, 500000) }
    function testTableDialog_triggeredHandler() {
        DevTools.popTableDialog(true, "This is along message which may need to wordRap so it fits on the screen. Even if we do that it may not still fit so we will see.", 5)
    }
    function tableBlindSettingsDialog_triggeredHandler() { DevTools.pop("TableBlindSettingsDialogView") }
    function insufficientGoldDialog_triggeredHandler() { DevTools.popInsufficientGold() }
    function buyPlayMoneyWithGoldDialog_triggeredHandler() { DevTools.pop("BuyPlayMoneyWithGoldDialogView") }

    readonly property var samples: [
        ["DialogHeaderXLoadingAndStates", function() { DevTools.pop("DialogHeaderXLoadingAndStates") }],
        ["LoginDialog", function() { DevTools.pop("LoginDialogView") }],
        ["DialogSimple", view.testDialogSimple_triggeredHandler],
        ["DialogOKCancel_Test", view.testDialogOKCancel_triggeredHandler],
        ["DialogOKCancelBackConfirm_Test", view.dialogOKCancelBackConfirm_Test_triggeredHandler],
        ["DialogHeaderX", view.dialogHeaderX_triggeredHandler],
        ["RingGameAddChipsDialog", view.testRingGameaddChipsDialog_triggeredHandler],
        ["TableDialog", view.testTableDialog_triggeredHandler],
        ["TableBlindSettingsDialog", view.tableBlindSettingsDialog_triggeredHandler],
        ["InsufficientGoldDialog", view.insufficientGoldDialog_triggeredHandler],
        ["BuyPlayMoneyWithGoldDialog", view.buyPlayMoneyWithGoldDialog_triggeredHandler]
    ]
    Flickable {
        anchors.fill: parent; anchors.bottomMargin: 72
        contentHeight: column.height + 40
        clip: true
        Column {
            id: column
            x: 20; y: 20; width: parent.width - 40
            spacing: 8
            Repeater {
                model: view.samples
                FormattedButton {
                    objectName: "open" + modelData[0]
                    width: column.width
                    text: modelData[0]
                    onClicked: modelData[1]()
                }
            }
        }
    }
}
