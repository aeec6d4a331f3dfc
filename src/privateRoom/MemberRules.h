#pragma once

#include <QString>

#include <optional>

namespace felt {

// The screen-free rules of a room's member, chip and ban tools.
namespace MemberRules {

// The three commands of the ban popup and the flags each sends.
enum class BanCommand { BootAndBan, Ban, Unban };
struct BanFlags {
    bool ban = false;
    bool boot = false;
};
BanFlags banFlags(BanCommand command);

// The sub-host toggle for a member of the given role: a player is asked to be
// granted, a sub-host to be revoked; the host (or an unknown role) is not offered.
struct RoleToggle {
    bool offered = false;
    QString questionKey;
    bool grant = false;
};
RoleToggle roleToggle(int memberRoleID);

// An amount field's two checks in order: empty or its prompt gives
// "AmountFieldRequired", anything that is not a number above 0 gives
// "AmountGreaterThan0". On a pass the amount in whole hundredths.
struct AmountCheck {
    QString errorKey;
    qint64 hundredths = 0;
    bool ok() const { return errorKey.isEmpty(); }
    double amount() const { return double(hundredths) / 100.0; }
};
AmountCheck checkAmount(const QString& text, const QString& prompt);

// The controls of a row of the host's member list, from the viewer's host flag
// and the row's member.
struct MemberRowControls {
    bool roleEnabled = false;
    bool assignEnabled = false;
    // Only for a member who has an agent: there is nothing to reset otherwise.
    bool resetEnabled = false;
    bool hasAgent = false;
};
MemberRowControls memberRow(bool isHostOptionsVisible, int memberRoleID, int agentID);

// The controls of a row of the chips list.
struct ChipRowControls {
    bool roleEnabled = false;
    bool deleteEnabled = false;
};
ChipRowControls chipRow(bool isHostOptionsVisible, int memberRoleID);

} // namespace MemberRules

} // namespace felt
