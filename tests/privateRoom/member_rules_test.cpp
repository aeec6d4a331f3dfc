/*
 * Checks which member, chip and ban controls are offered, and what the popups make of a choice or
 * a typed amount. RoomRights::of answers for the viewer's role in a room, while memberRow and
 * chipRow answer for a single list row from the viewer and the member shown in it. roleToggle and
 * banFlags turn a choice into a question or a pair of flags, and checkAmount turns text into
 * hundredths or an error key. The cases are tables, so a new rule usually means a new row.
 */
#include "privateRoom/MemberRules.h"
#include "privateRoom/RoomRights.h"

#include <gtest/gtest.h>

using namespace felt;
using namespace felt::MemberRules;

// What the member, chips and ban tools give each role.
TEST(MemberRights, WhatEachRoleMayUse)
{
    struct Row {
        int role;
        bool membersAsHost, chips, bans, toggle, assign, deleteChips, hostPopup;
    };
    // Role 2 gets the host's member list, chips and bans but none of the four host-only tools. The
    // unknown role 9 gets nothing, the same as a player.
    const Row rows[] = {
        { 0, true, true, true, true, true, true, true },
        { 2, true, true, true, false, false, false, false },
        { 1, false, false, false, false, false, false, false },
        { 9, false, false, false, false, false, false, false },
    };
    // These rights depend on the role alone, so both room types have to give the same answers.
    for (const Row& r : rows)
        for (int type : { 2, 3 }) {
            const RoomRights x = RoomRights::of(r.role, type);
            EXPECT_EQ(x.membersAsHost, r.membersAsHost) << r.role;
            EXPECT_EQ(x.canViewChips, r.chips) << r.role;
            EXPECT_EQ(x.canBanMembers, r.bans) << r.role;
            EXPECT_EQ(x.canToggleSubHost, r.toggle) << r.role;
            EXPECT_EQ(x.canAssignAgents, r.assign) << r.role;
            EXPECT_EQ(x.canDeleteChips, r.deleteChips) << r.role;
            EXPECT_EQ(x.useHostAddChipsPopup, r.hostPopup) << r.role;
        }
}

// The row controls: the toggle is the host's on both lists and never on the
// host's own row; reset only for a member who has an agent.
TEST(MemberRights, RowControlsByViewerAndMember)
{
    struct Row {
        bool hostViewer;
        int memberRole, agentID;
        bool role, assign, reset, chipRole, chipDelete;
    };
    // Only roles 1 and 2 can be toggled, so a member with role 5 has no toggle but can still be
    // given an agent. The host's own row also keeps agent assignment and chip deletion. A viewer
    // who is not the host gets no control, even for a member with agent 12.
    const Row rows[] = {
        { true, 1, 12, true, true, true, true, true },
        { true, 2, -1, true, true, false, true, true },
        { true, 0, -1, false, true, false, false, true },
        { true, 5, 3, false, true, true, false, true },
        { false, 1, 12, false, false, false, false, false },
        { false, 2, 12, false, false, false, false, false },
    };
    for (const Row& r : rows) {
        const auto m = memberRow(r.hostViewer, r.memberRole, r.agentID);
        EXPECT_EQ(m.roleEnabled, r.role) << r.hostViewer << r.memberRole;
        EXPECT_EQ(m.assignEnabled, r.assign) << r.hostViewer << r.memberRole;
        EXPECT_EQ(m.resetEnabled, r.reset) << r.hostViewer << r.memberRole;
        // This states a fact about the member and does not depend on the viewer, unlike
        // resetEnabled, which needs both an agent and a host viewer.
        EXPECT_EQ(m.hasAgent, r.agentID != -1);
        const auto c = chipRow(r.hostViewer, r.memberRole);
        EXPECT_EQ(c.roleEnabled, r.chipRole) << r.hostViewer << r.memberRole;
        EXPECT_EQ(c.deleteEnabled, r.chipDelete) << r.hostViewer << r.memberRole;
    }
}

// A player is offered the grant question and a sub-host the revoke question; the host and unknown
// roles are offered neither. Booting comes only together with a ban, while a ban can stand without
// a boot.
TEST(MemberRules, SubHostToggleAndBanFlags)
{
    EXPECT_EQ(roleToggle(1).questionKey, "SubHost_Grant");
    EXPECT_TRUE(roleToggle(1).grant);
    EXPECT_EQ(roleToggle(2).questionKey, "SubHost_Revoke");
    EXPECT_FALSE(roleToggle(2).grant);
    for (int role : { 0, -1, 3 })
        EXPECT_FALSE(roleToggle(role).offered) << role;

    struct Row {
        BanCommand c;
        bool ban, boot;
    };
    for (const Row& r : { Row{ BanCommand::BootAndBan, true, true }, Row{ BanCommand::Ban, true, false },
             Row{ BanCommand::Unban, false, false } }) {
        EXPECT_EQ(banFlags(r.c).ban, r.ban);
        EXPECT_EQ(banFlags(r.c).boot, r.boot);
    }
}

// The amount fields of the chip popups: required first, then a number above 0
// in whole hundredths, rounded (12.34 x 100 is just below 1234 in a double).
TEST(MemberRules, AmountChecksInOrder)
{
    struct Row {
        const char* text;
        const char* error;
        qint64 hundredths;
    };
    // Spaces around the number are ignored, but a space inside it is refused. Unreadable, zero and
    // negative amounts share one error key, and every refusal leaves hundredths at 0.
    const Row rows[] = {
        { "", "AmountFieldRequired", 0 },
        { "Amount", "AmountFieldRequired", 0 },
        { "12.34", "", 1234 },
        { "12.5", "", 1250 },
        { "0.01", "", 1 },
        { " 5 ", "", 500 },
        { "0", "AmountGreaterThan0", 0 },
        { "0.00", "AmountGreaterThan0", 0 },
        { ".", "AmountGreaterThan0", 0 },
        { "1 2", "AmountGreaterThan0", 0 },
        { "-3", "AmountGreaterThan0", 0 },
        { "nan", "AmountGreaterThan0", 0 },
        { "inf", "AmountGreaterThan0", 0 },
        { "0x10", "AmountGreaterThan0", 0 },
        { "50abc", "AmountGreaterThan0", 0 },
    };
    for (const Row& r : rows) {
        const AmountCheck c = checkAmount(QString::fromLatin1(r.text), QStringLiteral("Amount"));
        EXPECT_EQ(c.errorKey, QString::fromLatin1(r.error)) << r.text;
        EXPECT_EQ(c.hundredths, r.hundredths) << r.text;
    }
}
