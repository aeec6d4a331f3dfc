import QtQuick
import Felt
import FeltScreens

// The per-table settings: the boxes start as the opener's flags say; OK hands
// every box back through the opener's callback, Cancel hands back nothing. A
// fast-fold pool offers five of the eight boxes.
DialogOKCancel {
    id: dialog
    // As wide as the design asks, never wider than the stage it sits on.
    width: parent ? Math.min(400, parent.width - 16) : 400
    // Narrower than designed, the boxes stand in one column so their texts fit.
    readonly property bool oneColumn: width < 400
    // Its design height; in one column it grows by the four rows more, and
    // the body scrolls what does not fit.
    height: oneColumn ? 250 + 4 * 32 : 250
    title: Texts.get("TableSettings", Texts.revision)
    okLabel: Texts.get("OK", Texts.revision)
    cancelLabel: Texts.get("Cancel", Texts.revision)
    property alias logic: logic
    property alias leaveAfterHandCheckbox: leaveAfterHandCheckbox
    property alias sitOutAfterHandCheckbox: sitOutAfterHandCheckbox
    property alias waitForBBCheckbox: waitForBBCheckbox
    property alias autoPostBlindsCheckbox: autoPostBlindsCheckbox
    property alias autoTopOffCheckbox: autoTopOffCheckbox
    property alias muckLosingHandCheckbox: muckLosingHandCheckbox
    property alias showWinningHandCheckbox: showWinningHandCheckbox
    property alias isDealerChatCheckbox: isDealerChatCheckbox

    TableSettingsDialog { id: logic }

    function ok() {
        if (logic.ok(leaveAfterHandCheckbox.checked, sitOutAfterHandCheckbox.checked,
                 waitForBBCheckbox.visible && waitForBBCheckbox.checked,
                 autoPostBlindsCheckbox.visible && autoPostBlindsCheckbox.checked,
                 autoTopOffCheckbox.checked, muckLosingHandCheckbox.checked, showWinningHandCheckbox.checked,
                 isDealerChatCheckbox.visible && isDealerChatCheckbox.checked))
            close()
    }
    function cancel() { logic.cancel(); close() }

    Grid {
        columns: dialog.oneColumn ? 1 : 2
        columnSpacing: 8
        rowSpacing: 0
        readonly property real cell: dialog.oneColumn ? dialog.width - 24 : (dialog.width - 24 - columnSpacing) / 2
        FormattedCheck { id: leaveAfterHandCheckbox; width: parent.cell; height: 32; checked: logic.isLeaveAfterHand; text: Texts.get("LeaveAfterHand", Texts.revision) }
        FormattedCheck { id: sitOutAfterHandCheckbox; width: parent.cell; height: 32; checked: logic.isSitOutAfterHand; text: Texts.get("SitOutAfterHand", Texts.revision) }
        FormattedCheck { id: waitForBBCheckbox; width: parent.cell; height: 32; visible: !logic.isFastPokerPopped; checked: logic.isWaitForBB; text: Texts.get("WaitForBB", Texts.revision) }
        FormattedCheck { id: autoPostBlindsCheckbox; width: parent.cell; height: 32; visible: !logic.isFastPokerPopped; checked: logic.isAutoPostBlinds; text: Texts.get("AutoPostBlinds", Texts.revision) }
        FormattedCheck { id: autoTopOffCheckbox; width: parent.cell; height: 32; checked: logic.isAutoTopOff; text: Texts.get("AutoTopOff", Texts.revision) }
        FormattedCheck { id: muckLosingHandCheckbox; width: parent.cell; height: 32; checked: logic.isMuckLosingHand; text: Texts.get("MuckLosingHand", Texts.revision) }
        FormattedCheck { id: showWinningHandCheckbox; width: parent.cell; height: 32; checked: logic.isShowWinningHand; text: Texts.get("ShowWinningHand", Texts.revision) }
        FormattedCheck { id: isDealerChatCheckbox; width: parent.cell; height: 32; visible: !logic.isFastPokerPopped; checked: logic.isDealerChat; text: Texts.get("DealerChat", Texts.revision) }
    }
}
