/*
 * Decides what a room's member tools send and which controls a row enables, from plain values and
 * without stored state. Both row functions ask roleToggle whether a role can change, so the lists
 * and the question popup agree.
 */
#include "privateRoom/MemberRules.h"

#include "constants/GameConstants.h"
#include "privateRoom/RoomRules.h"

namespace felt::MemberRules {

BanFlags banFlags(BanCommand command)
{
    switch (command) {
    case BanCommand::BootAndBan: return { true, true };
    case BanCommand::Ban: return { true, false };
    case BanCommand::Unban: return { false, false };
    }
    // Reached only by a value outside the enum; it sets neither flag.
    return {};
}

RoleToggle roleToggle(int memberRoleID)
{
    if (memberRoleID == GameConstants::ROOM_ROLE_PLAYER)
        return { true, QStringLiteral("SubHost_Grant"), true };
    if (memberRoleID == GameConstants::ROOM_ROLE_SUB_HOST)
        return { true, QStringLiteral("SubHost_Revoke"), false };
    return {};
}

AmountCheck checkAmount(const QString& text, const QString& prompt)
{
    AmountCheck c;
    if (text.isEmpty() || (!prompt.isEmpty() && text == prompt)) {
        c.errorKey = QStringLiteral("AmountFieldRequired");
        return c;
    }
    // No value comes back for text that is not an acceptable amount, so the dereference below must
    // stay behind this test.
    const auto hundredths = RoomRules::readAmountHundredths(text);
    if (!hundredths) {
        c.errorKey = QStringLiteral("AmountGreaterThan0");
        return c;
    }
    c.hundredths = *hundredths;
    return c;
}

MemberRowControls memberRow(bool isHostOptionsVisible, int memberRoleID, int agentID)
{
    MemberRowControls r;
    // An agentID of -1 means no agent. This flag ignores the host flag, unlike the enabled ones: a
    // non-host viewing a member with agent 7 gets hasAgent true and resetEnabled false.
    r.hasAgent = agentID != -1;
    r.roleEnabled = isHostOptionsVisible && roleToggle(memberRoleID).offered;
    r.assignEnabled = isHostOptionsVisible;
    r.resetEnabled = isHostOptionsVisible && r.hasAgent;
    return r;
}

ChipRowControls chipRow(bool isHostOptionsVisible, int memberRoleID)
{
    // The toggle is the host's on every screen, the chips list included.
    return { isHostOptionsVisible && roleToggle(memberRoleID).offered, isHostOptionsVisible };
}

} // namespace felt::MemberRules
