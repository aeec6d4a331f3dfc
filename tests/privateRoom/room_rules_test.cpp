// The rules of the room hub that need no screen: what each role is shown, the
// host tax, a league's payout list, join prices and the pages of earlier invitees.
#include "privateRoom/PrivateRoomModel.h"
#include "privateRoom/RoomRights.h"
#include "privateRoom/RoomRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace felt {
namespace {

using namespace RoomRules;

// RoomRights::of is given nothing but the role and the room type. The type matters in two columns:
// extending the time is for the host of a private room, renewing is for the staff of a league.
// Roles outside 0 to 2 get no rights, whatever the type.
TEST(RoomRights, WhatEachRoleIsShown)
{
    struct Row {
        int role, type;
        // The rows fill these flags by position, so a new flag must be inserted at the same place
        // here and in each row. A misplaced bool would still compile.
        bool hostTab, extend, badge, poll, members, invite, close, renew, subHost, agents, deleteChips, hostPopup;
    };
    // host 0, player 1, sub-host 2; room 2 private room, 3 league; 7 is no role.
    const Row rows[] = {
        { 0, 2, true, true, true, true, true, true, true, false, true, true, true, true },
        { 2, 2, true, false, true, true, true, true, true, false, false, false, false, false },
        { 1, 2, false, false, false, false, false, false, false, false, false, false, false, false },
        { 0, 3, true, false, true, true, true, true, true, true, true, true, true, true },
        { 2, 3, true, false, true, true, true, true, true, true, false, false, false, false },
        { 1, 3, false, false, false, false, false, false, false, false, false, false, false, false },
        { 7, 2, false, false, false, false, false, false, false, false, false, false, false, false },
        { -1, 3, false, false, false, false, false, false, false, false, false, false, false, false },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "role " << r.role << " room type " << r.type);
        const RoomRights x = RoomRights::of(r.role, r.type);
        EXPECT_EQ(x.showHostTab, r.hostTab);
        // Checked against the host tab column on purpose: being host or sub-host and seeing that
        // tab coincide in all rows.
        EXPECT_EQ(x.isHostOrSubHost, r.hostTab);
        // Derived from the role number: a sub-host sees the host tab but is not the host, and the
        // rights reserved for the host hang on that difference.
        EXPECT_EQ(x.isHostRole, r.role == 0);
        EXPECT_EQ(x.showExtendRoomTime, r.extend);
        EXPECT_EQ(x.showJoinRequestBadge, r.badge);
        EXPECT_EQ(x.pollJoinRequests, r.poll);
        EXPECT_EQ(x.membersAsHost, r.members);
        EXPECT_EQ(x.canInvite, r.invite);
        EXPECT_EQ(x.canCloseRoom, r.close);
        EXPECT_EQ(x.canRenewLeague, r.renew);
        EXPECT_EQ(x.canToggleSubHost, r.subHost);
        EXPECT_EQ(x.canAssignAgents, r.agents);
        EXPECT_EQ(x.canDeleteChips, r.deleteChips);
        EXPECT_EQ(x.useHostAddChipsPopup, r.hostPopup);
    }
}

TEST(RoomRights, ReportsGamesAndAgentsAreForStaffAndAgentsChangedByTheHostOnly)
{
    // Role 7 is tried with both room types, to show that the type alone grants nothing. In role 2
    // the last two columns part from the first two: a sub-host sees the agents but cannot change
    // them.
    const struct {
        int role, type;
        bool staff, showAgents, addDelete, assign;
    } rows[] = {
        { 0, 2, true, true, true, true },
        { 2, 2, true, true, false, false },
        { 1, 2, false, false, false, false },
        { 0, 3, true, true, true, true },
        { 2, 3, true, true, false, false },
        { 1, 3, false, false, false, false },
        { 7, 2, false, false, false, false },
        { 7, 3, false, false, false, false },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "role " << r.role << " room type " << r.type);
        const RoomRights x = RoomRights::of(r.role, r.type);
        EXPECT_EQ(x.canViewReports, r.staff);
        EXPECT_EQ(x.canViewGoldLog, r.staff);
        // This build has the lottery, so its report goes with the room's.
        EXPECT_EQ(x.canViewLotteryReports, r.staff);
        // The list tabs' add buttons and the Host tab's add tools.
        EXPECT_EQ(x.canAddGames, r.staff);
        EXPECT_EQ(x.showAgents, r.showAgents);
        EXPECT_EQ(x.canAddDeleteAgents, r.addDelete);
        EXPECT_EQ(x.canAssignAgents, r.assign);
    }
}

// The member finder's page and the host's member rows: chips are added by every
// staff member, removed by the host only; agents assigned by the host, their
// statistics read by the host and the sub-hosts.
TEST(RoomRights, MemberToolsOfTheFinderAndTheMemberRows)
{
    const struct {
        int role, type;
        bool addChips, deleteChips, ban, memberStats, assign, agentStats;
    } rows[] = {
        { 0, 2, true, true, true, true, true, true },
        { 2, 2, true, false, true, true, false, true },
        { 1, 2, false, false, false, false, false, false },
        { 0, 3, true, true, true, true, true, true },
        { 2, 3, true, false, true, true, false, true },
        { 1, 3, false, false, false, false, false, false },
        { 7, 2, false, false, false, false, false, false },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "role " << r.role << " room type " << r.type);
        const RoomRights x = RoomRights::of(r.role, r.type);
        EXPECT_EQ(x.canAddChips, r.addChips);
        EXPECT_EQ(x.canDeleteChips, r.deleteChips);
        EXPECT_EQ(x.canBanMembers, r.ban);
        // Member statistics have no flag of their own here; their column is checked against the
        // right to view reports.
        EXPECT_EQ(x.canViewReports, r.memberStats);
        EXPECT_EQ(x.canAssignAgents, r.assign);
        EXPECT_EQ(x.canViewAgentStats, r.agentStats);
    }
}

TEST(RoomRules, NumbersAreReadFromTheWholeText)
{
    const struct {
        const char* text;
        bool ok;
        double value;
    } rows[] = {
        { "12", true, 12 }, { " 12.5 ", true, 12.5 }, { ".5", true, 0.5 }, { "5.", true, 5 }, { "-5", true, -5 },
        { "", false, 0 }, { ".", false, 0 }, { "nan", false, 0 }, { "inf", false, 0 }, { "0x10", false, 0 },
        { "1.2.3", false, 0 }, { "50abc", false, 0 }, { "1e3", false, 0 }, { "1 2", false, 0 },
    };
    for (const auto& r : rows) {
        // -99 is not among the expected values, so a call that returns true without setting v is
        // caught. After a refusal v is not checked, and callers should not rely on it.
        double v = -99;
        EXPECT_EQ(readNumber(QString::fromLatin1(r.text), v), r.ok) << r.text;
        if (r.ok) {
            EXPECT_DOUBLE_EQ(v, r.value) << r.text;
        }
    }
}

TEST(RoomRules, AmountsAreWholeHundredthsAboveZero)
{
    // The largest entry has a valid form but is refused: times 100 it is about 1e19, beyond the
    // 9.2e18 that a qint64 can hold. "1,5" is refused because the comma is not taken as a decimal
    // sign.
    const struct {
        const char* text;
        qint64 hundredths; // -1: refused
    } rows[] = {
        { "10", 1000 }, { " 0.01 ", 1 }, { "0.1", 10 }, { "1.", 100 },
        // A third decimal would be rounded to another figure.
        { "12.345", -1 },
        { "0", -1 }, { "0.004", -1 }, { "-5", -1 }, { "", -1 }, { "abc", -1 }, { "5abc", -1 },
        { "1e3", -1 }, { "inf", -1 }, { "nan", -1 }, { "1,5", -1 }, { "99999999999999999", -1 },
    };
    for (const auto& r : rows) {
        // The result is an optional. -1 can stand for a refusal in this table because accepted
        // amounts start at 1.
        const auto got = readAmountHundredths(QString::fromLatin1(r.text));
        EXPECT_EQ(got.value_or(-1), r.hundredths) << r.text;
    }
}

TEST(RoomRules, WholeNumbersMustFitThirtyTwoBits)
{
    // Both limits are tried together with the number just outside them. "12.0" is refused although
    // its value is whole, so the spelling counts too. The minimum is written as a subtraction
    // because the literal 2147483648 does not fit an int, and the minus sign would be applied to
    // it only afterwards.
    const struct {
        const char* text;
        bool ok;
        int value;
    } rows[] = {
        { "0", true, 0 }, { " 42 ", true, 42 }, { "-7", true, -7 }, { "2147483647", true, 2147483647 },
        { "-2147483648", true, -2147483647 - 1 }, { "2147483648", false, 0 }, { "-2147483649", false, 0 },
        { "12.0", false, 0 }, { "1e3", false, 0 }, { "", false, 0 }, { "4 2", false, 0 }, { "0x1F", false, 0 },
    };
    for (const auto& r : rows) {
        int v = -99;
        EXPECT_EQ(readInt32(QString::fromLatin1(r.text), v), r.ok) << r.text;
        if (r.ok) {
            EXPECT_EQ(v, r.value) << r.text;
        }
    }
}

TEST(RoomRules, HostTaxRoundsToTwoSignificantDigitsAndRefusesBelowOne)
{
    // The lower limit applies after rounding: 0.996 becomes 1.0 and passes, while 0.5 stays 0.5
    // and is refused. An empty text and 0 both mean no tax and are accepted. Two significant
    // digits turn 123.4 into 120 and 7.77 into 7.8.
    const struct {
        const char* text;
        bool ok;
        double sent;
    } rows[] = {
        { "", true, 0 }, { "0", true, 0 }, { "12.34", true, 12 }, { "123.4", true, 120 }, { "7.77", true, 7.8 },
        { "99.9", true, 100 }, { "0.996", true, 1 }, { "1", true, 1 }, { "0.5", false, 0 }, { "-5", false, 0 },
        { "nan", false, 0 }, { "inf", false, 0 }, { "12%", false, 0 }, { "abc", false, 0 },
    };
    for (const auto& r : rows) {
        const HostTax t = readHostTax(QString::fromLatin1(r.text));
        EXPECT_EQ(t.ok, r.ok) << r.text;
        // Checked for refused texts as well: they must leave 0 behind, not the number that was
        // typed.
        EXPECT_DOUBLE_EQ(t.value, r.sent) << r.text;
        EXPECT_TRUE(std::isfinite(t.value)) << r.text;
    }
}

TEST(RoomRules, PricePreviewAddsTheTaxShare)
{
    // 12 percent of 10 is 1.20, which makes 11.20 in total. The blank at the end belongs to the
    // result; without tax there is neither a bracket nor a blank.
    EXPECT_EQ(priceWithTax(10, 12, QStringLiteral("tax")), QStringLiteral("11.20 (1.20 tax) "));
    EXPECT_EQ(priceWithTax(10, 0, QStringLiteral("tax")), QStringLiteral("10"));
    EXPECT_EQ(priceWithTax(1500, 10, QStringLiteral("tax")), QStringLiteral("1,650 (150 tax) "));
}

TEST(RoomRules, PayoutListPlacesAndErrors)
{
    // errorKey and errorArg are empty on success. On an error the entries are empty, so a
    // half-read list does not reach the caller.
    struct Row {
        const char* text;
        const char* error;
        const char* arg;
        QList<QPair<int, double>> entries;
    };
    // The place is the position in the text, so "50,,50" pays places 1 and 3. The range is checked
    // before the sum: "110, -10" adds up to 100 and still fails on its range. The sum has a
    // tolerance, as 99.999 from three thirds passes while 90 is refused and reported. A piece that
    // cannot be parsed is reported untrimmed, hence " x" with its blank.
    const Row rows[] = {
        { "50, 30, 20", "", "", { { 1, 50 }, { 2, 30 }, { 3, 20 } } },
        { "50,,50", "", "", { { 1, 50 }, { 3, 50 } } },
        { "33.333,33.333,33.333", "", "", { { 1, 33.333 }, { 2, 33.333 }, { 3, 33.333 } } },
        { "", "PayoutIsRequired", "", {} },
        { ",", "PrizeScheduleNotSet", "", {} },
        { " , ,", "PrizeScheduleNotSet", "", {} },
        { "60, 30", "PrizeScheduleShouldAddUpTo100", "90", {} },
        { "101", "createTourney__constraint__payoutList0to100", "", {} },
        { "110, -10", "createTourney__constraint__payoutList0to100", "", {} },
        { "50, x, 50", "XCouldNotBeParsed", " x", {} },
        { "50, nan, 50", "XCouldNotBeParsed", " nan", {} },
        { "50abc, 50", "XCouldNotBeParsed", "50abc", {} },
    };
    for (const Row& r : rows) {
        const PayoutList p = parsePayoutList(QString::fromLatin1(r.text));
        EXPECT_EQ(p.errorKey, QString::fromLatin1(r.error)) << r.text;
        EXPECT_EQ(p.errorArg, QString::fromLatin1(r.arg)) << r.text;
        // The loop reads both lists with one index, so it may start only when their sizes agree.
        ASSERT_EQ(p.entries.size(), r.entries.size()) << r.text;
        for (int i = 0; i < p.entries.size(); ++i) {
            EXPECT_EQ(p.entries[i].placement, r.entries[i].first) << r.text;
            EXPECT_DOUBLE_EQ(p.entries[i].percentage, r.entries[i].second) << r.text;
        }
    }
    // This is the same form that the first row above parses, so a joined list can go back into the
    // input.
    EXPECT_EQ(joinPercentages({ 50, 30, 20 }), QStringLiteral("50, 30, 20"));
}

TEST(RoomRules, JoinPriceAddsTheHostTaxJoinGold)
{
    PrivateRoomModel room;
    room.gold_joinRoom = 1500;
    EXPECT_DOUBLE_EQ(joinPrice(room), 1500);
    // A tax model that was just created must add nothing, like a missing one.
    room.hostTaxModel = std::make_shared<HostTaxModel>();
    EXPECT_DOUBLE_EQ(joinPrice(room), 1500);
    room.hostTaxModel->gold_joinRoom = 12.5;
    // The tax here is an amount of gold and not a percentage: 1500 + 12.5 gives 1512.5, where 12.5
    // percent would give 1687.5.
    EXPECT_DOUBLE_EQ(joinPrice(room), 1512.5);
}

TEST(RoomRules, InvitePagesOfTwentyFive)
{
    // With no total yet, the viewing list is empty instead of showing a range such as 1 to 0.
    InvitePage p;
    EXPECT_TRUE(p.viewing().isEmpty());
    EXPECT_FALSE(p.isPageLessButtonVisible());
    EXPECT_FALSE(p.isPageMoreButtonVisible());

    p.totalPageable = 25;
    // viewing gives the first row, the last row and the total, counted from 1. A total of exactly
    // 25 fills the page and must not offer another one.
    EXPECT_EQ(p.viewing(), (QList<int>{ 1, 25, 25 }));
    EXPECT_FALSE(p.isPageMoreButtonVisible());

    p.totalPageable = 26;
    EXPECT_TRUE(p.isPageMoreButtonVisible());
    p.next();
    // pageStart counts from 0, so offset 25 is shown as row 26.
    EXPECT_EQ(p.pageStart, 25);
    // The last row is cut to the total: 26 and not 50.
    EXPECT_EQ(p.viewing(), (QList<int>{ 26, 26, 26 }));
    EXPECT_TRUE(p.isPageLessButtonVisible());
    EXPECT_FALSE(p.isPageMoreButtonVisible());

    // The second call is made on the first page and must stay at 0 instead of going to -25.
    p.previous();
    p.previous();
    EXPECT_EQ(p.pageStart, 0);
    EXPECT_EQ(p.pageEnd, 25);
}

} // namespace
} // namespace felt
