/*
 * Builds byte sequences by hand, runs them through the record and reply parsers for members,
 * cashier requests, ring sessions, agents and gold, and checks the stored and derived fields. Wire
 * appends values in call order, so each chain spells out the layout its parser has to follow.
 * WireReader then walks those bytes, and atEnd() after a parse shows that the parser consumed
 * exactly one record. Amounts are sent as hundredths and come out as whole units, while times are
 * not scaled. List replies carry a head, a row count and then the rows.
 */
#include "privateRoom/RecordWire.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "privateRoom/PRAddChipsDialogHelperModel.h"
#include "privateRoom/PRCashoutHistoryModel.h"
#include "privateRoom/RingGamePlayLogModel.h"
#include "util/Utils.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::Wire;

namespace {

// The bytes of one member record. Both chip amounts are given in hundredths; the player ID 400,
// the sub-host role and the avatar "a7" are fixed, and the test compares against them.
Wire memberBytes(double available, double table)
{
    return Wire().i(1).i(2).i(30).i(400).i(GameConstants::ROOM_ROLE_SUB_HOST).s(QStringLiteral("sam")).s(
        QStringLiteral("a7")).d(available).d(table);
}

Wire chipsHead(qint32 role)
{
    return Wire().i(3).i(30).i(400).d(12345).d(50).s(QStringLiteral("sam")).i(role);
}

} // namespace

// The total is not sent; it is the sum of the two chip fields: (1250 + 375) / 100 = 16.25.
TEST(PrivateRoomMembers, MemberTotalIsWorkedOutFromTheTwoChipFields)
{
    const struct {
        double available, table, total;
    } cases[] = {{0, 0, 0}, {1250, 375, 16.25}};
    for (const auto& c : cases) {
        WireReader r(memberBytes(c.available, c.table));
        const auto m = PrivateRoomViewPlayerModel::parse(r);
        // Leftover bytes would mean the parser and the layout disagree, and in a list each later
        // row would then start at the wrong place.
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(m->playerID, 400);
        EXPECT_EQ(m->roleID, GameConstants::ROOM_ROLE_SUB_HOST);
        EXPECT_EQ(m->avatar, QStringLiteral("a7"));
        EXPECT_DOUBLE_EQ(m->chipsTotal, c.total);
    }
}

TEST(PrivateRoomMembers, AMemberBalanceBelowZeroIsNoRecord)
{
    // The two fields add up to 0, so a check on the total alone would let this through. The
    // negative available balance by itself must raise DecodeError.
    WireReader r(memberBytes(-100, 100));
    EXPECT_THROW(PrivateRoomViewPlayerModel::parse(r), DecodeError);
}

TEST(PrivateRoomMembers, ChipRowsShareTheHeadAndDifferInTheTail)
{
    {
        WireReader r(chipsHead(GameConstants::ROOM_ROLE_PLAYER));
        const auto row = PrivateRoomViewPlayerChipsModel::parse(r);
        EXPECT_TRUE(r.atEnd());
        EXPECT_DOUBLE_EQ(row->totalAdded, 123.45);
        EXPECT_DOUBLE_EQ(row->amount, 0.5);
        EXPECT_EQ(row->nickname, QStringLiteral("sam"));
    }
    {
        // raw() appends bytes that are already encoded. The int after the head is the banned flag.
        WireReader r(Wire().raw(chipsHead(GameConstants::ROOM_ROLE_HOST)).i(1));
        const auto row = PrivateRoomViewPlayerModelWithBanned::parse(r);
        EXPECT_TRUE(r.atEnd());
        EXPECT_TRUE(row->isBanned);
        EXPECT_EQ(row->roleString, Loc("ROOM_ROLE_HOST"));
    }
    {
        // An unknown role is not a decode error: the record is read and its role text is simply
        // empty.
        WireReader r(Wire().raw(chipsHead(7)).i(0));
        EXPECT_TRUE(PrivateRoomViewPlayerModelWithBanned::parse(r)->roleString.isEmpty());
    }
    // A member whose agent id is -1 has no agent, whatever the name holds.
    for (const qint32 agent : {-1, 0, 12}) {
        // Agent ID 0 counts as an agent; only -1 means none. The name is stored as sent even then,
        // so callers have to ask hasAgent() and not test the name.
        WireReader r(Wire().raw(chipsHead(1)).i(agent).s(QStringLiteral("stale")));
        const auto row = PrivateRoomViewPlayerAsHostWithAgentModel::parse(r);
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(row->hasAgent(), agent != -1);
        EXPECT_EQ(row->agentName, QStringLiteral("stale"));
    }

    // After the two head values and the count of 2, each row is a full chip head followed by its
    // agent ID and agent name. The second row has agent -1 and an empty name, which still takes
    // its place in the bytes.
    WireReader list(Wire().i(3).i(30).i(2).raw(chipsHead(1)).i(5).s(QStringLiteral("A")).raw(chipsHead(2)).i(-1).s(
        QString()));
    const auto reply = PrivateRoom_ViewPlayerAsHostWithAgent_Response::parse(list);
    EXPECT_TRUE(list.atEnd());
    // The size is asserted because the next lines index the list.
    ASSERT_EQ(reply->list.size(), 2);
    EXPECT_EQ(reply->list[0]->agentID, 5);
    EXPECT_FALSE(reply->list[1]->hasAgent());

    // The find reply uses the row with a banned flag as its tail, not the one with an agent.
    WireReader find(Wire().i(2).i(30).i(1).raw(chipsHead(0)).i(0));
    const auto found = PrivateRooms_FindPlayer_Response::parse(find);
    EXPECT_TRUE(find.atEnd());
    ASSERT_EQ(found->list.size(), 1);
    EXPECT_FALSE(found->list[0]->isBanned);
}

TEST(PrivateRoomMembers, AddChipsDialogOpensTheHostsDialogOnlyForTheHost)
{
    EXPECT_TRUE(PRAddChipsDialogHelperModel(2, 30, QStringLiteral("sam"), 400, GameConstants::ROOM_ROLE_HOST)
                    .isHostDialog());
    EXPECT_FALSE(PRAddChipsDialogHelperModel(2, 30, QStringLiteral("sam"), 400, GameConstants::ROOM_ROLE_SUB_HOST)
                     .isHostDialog());
    EXPECT_FALSE(PRAddChipsDialogHelperModel(2, 30, QStringLiteral("sam"), 400, GameConstants::ROOM_ROLE_PLAYER)
                     .isHostDialog());
    // The constructor takes four integers, so swapped arguments would still compile. Different
    // values for each one make a mix-up show in the checks below.
    const PRAddChipsDialogHelperModel m(3, 31, QStringLiteral("kim"), 401, 0);
    EXPECT_EQ(m.roomTypeID, 3);
    EXPECT_EQ(m.roomID, 31);
    EXPECT_EQ(m.nickname, QStringLiteral("kim"));
    EXPECT_EQ(m.addPlayerID, 401);
}

// A time of 0 means the event did not happen. When several times are set, denial beats approval
// and approval beats a host edit, whatever their order in time: the edit at t + 2 is later than
// the approval at t, and the request stays approved.
TEST(PrivateRoomCashier, RequestStateFollowsDenialThenApprovalThenHostEdit)
{
    enum Expect { Denied, Approved, HostEdit, Pending };
    const double t = 1700000000000.0;
    const struct {
        const char* name;
        double approval, deny, hostEdit;
        Expect state;
    } cases[] = {
        {"denied and approved is denied", t, t + 1, 0, Denied},
        {"approved and edited is approved", t, 0, t + 2, Approved},
        {"edited only", 0, 0, t + 3, HostEdit},
        {"none is pending", 0, 0, 0, Pending},
        {"denied only", 0, t, 0, Denied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The three times after the amount are request, approval and denial; the host edit time
        // follows the nickname. The last two values are the amounts named in the host edit text.
        const QByteArray body = Wire()
                                    .i(5)
                                    .i(400)
                                    .i(30)
                                    .d(2550)
                                    .d(t - 10)
                                    .d(c.approval)
                                    .d(c.deny)
                                    .s(QStringLiteral("sam"))
                                    .d(c.hostEdit)
                                    .d(123456700)
                                    .d(50);
        WireReader r(body);
        const auto m = PRCashoutHistoryModel::parse(r);
        EXPECT_TRUE(r.atEnd());
        EXPECT_DOUBLE_EQ(m->amount, 25.5);
        // Each flag is compared with the one expected state, so exactly one of the four may be
        // set.
        EXPECT_EQ(m->isDenied, c.state == Denied);
        EXPECT_EQ(m->isApproved, c.state == Approved);
        EXPECT_EQ(m->isHostEdit, c.state == HostEdit);
        EXPECT_EQ(m->isPending, c.state == Pending);
        // Actions are open only while a request is pending, so one that was already decided or
        // edited cannot be acted on again.
        EXPECT_EQ(m->actionsAllowed, c.state == Pending);
        EXPECT_FALSE(m->requestDateString.isEmpty());
        switch (c.state) {
        case Denied:
            EXPECT_EQ(m->state, Loc("Denied"));
            EXPECT_EQ(m->stateDate, m->denyDateString);
            break;
        case Approved:
            EXPECT_EQ(m->state, Loc("Approved"));
            EXPECT_EQ(m->stateDate, m->approvalDateString);
            break;
        case HostEdit:
            // 123456700 hundredths become "1,234,567" without decimals, and 50 become "0.50":
            // decimals appear only when the amount is not whole.
            EXPECT_EQ(m->state, LocArg("HostEditfrom", {QStringLiteral("1,234,567"), QStringLiteral("0.50")}));
            EXPECT_EQ(m->stateDate, m->hostEditDateString);
            break;
        case Pending:
            EXPECT_EQ(m->state, Loc("Pending"));
            // A pending request has no deciding date, so the state date is a placeholder text, and
            // a time of 0 produces an empty date string.
            EXPECT_EQ(m->stateDate, Loc("n/a"));
            EXPECT_TRUE(m->approvalDateString.isEmpty());
            break;
        }
    }
    // Pending is a result of parsing, not the default. A model that was never read has no state
    // and allows no actions.
    const PRCashoutHistoryModel unread;
    EXPECT_FALSE(unread.actionsAllowed || unread.isDenied || unread.isApproved || unread.isHostEdit || unread.isPending);
}

// Net is the end amount minus the start amount, in whole units: (25050 - 100000) / 100 = -749.5.
// The length is the difference of the two times in milliseconds, and a difference of 0 gives an
// empty text.
TEST(PrivateRoomCashier, RingGameSessionNetAndLength)
{
    const struct {
        double start, end, started, ended;
        double net;
        QString netString;
        bool lengthEmpty;
    } cases[] = {
        {100000, 25050, 1000, 126000, -749.5, QStringLiteral("-749.50"), false},
        {5000, 5000, 1000, 1000, 0, QStringLiteral("0"), true},
        {0, 123456789, 0, 3600000, 1234567.89, QStringLiteral("1,234,567.89"), false},
    };
    for (const auto& c : cases) {
        // The last int is checked as handsWonRiver, so a field skipped or added among the counts
        // before it would show up there.
        const QByteArray body = Wire()
                                    .i(1)
                                    .i(400)
                                    .i(9)
                                    .d(c.start)
                                    .d(c.end)
                                    .d(c.started)
                                    .d(c.ended)
                                    .i(GameConstants::HOLDEM_NO_LIMIT)
                                    .i(30)
                                    .i(80)
                                    .i(20)
                                    .i(5)
                                    .i(6)
                                    .i(7)
                                    .i(2);
        WireReader r(body);
        const auto m = RingGamePlayLogModel::parse(r);
        EXPECT_TRUE(r.atEnd());
        EXPECT_DOUBLE_EQ(m->net, c.net);
        EXPECT_EQ(m->netString, c.netString);
        EXPECT_EQ(m->sessionLengthString.isEmpty(), c.lengthEmpty);
        // The length is compared with the helper's own output, so this test does not fix the
        // wording of durations.
        EXPECT_EQ(m->sessionLengthString, Utils::getStringFromMS(c.ended - c.started));
        EXPECT_EQ(m->gameTypeString, GameConstants::getGameStructureSmallerString(GameConstants::HOLDEM_NO_LIMIT));
        EXPECT_EQ(m->numHandsPlayed, 80);
        EXPECT_EQ(m->handsWonRiver, 2);
    }
}

TEST(PrivateRoomAgents, AgentsAssignmentAndStats)
{
    // Each agent row carries its own ID and ends with the deleted flag. Deleted agents stay in the
    // list and are marked, so callers have to check the flag.
    WireReader all(Wire().i(2).i(30).i(2).i(1).i(2).i(30).s(QStringLiteral("Ann")).i(0).i(2).i(2).i(30).s(
        QStringLiteral("Bob")).i(1));
    const auto agents = PrivateRoom_Agents_ViewAll_Response::parse(all);
    EXPECT_TRUE(all.atEnd());
    ASSERT_EQ(agents->list.size(), 2);
    EXPECT_FALSE(agents->list[0]->isDeleted);
    EXPECT_TRUE(agents->list[1]->isDeleted);
    EXPECT_EQ(agents->list[1]->agentName, QStringLiteral("Bob"));

    // Agent ID comes before player ID. The values 2 and 400 differ so that a swap would be caught.
    WireReader assign(Wire().i(3).i(30).i(2).i(400).i(1));
    const auto a = PrivateRoom_Agents_AssignAgentToPlayer_Response::parse(assign);
    EXPECT_TRUE(assign.atEnd());
    EXPECT_EQ(a->agentID, 2);
    EXPECT_EQ(a->assignPlayerID, 400);
    EXPECT_TRUE(a->isSuccess);

    // The overall rake is sent in the head, before the row count, and is not summed from the rows:
    // it reads 999.99 while the only row has 40.5. The slot and lotto net may be negative, unlike
    // a member's balance.
    WireReader stats(Wire().i(2).i(30).d(99999).i(1).i(2).i(30).i(400).s(QStringLiteral("sam")).i(2).d(4050).d(-1250));
    const auto s = PrivateRoom_Agent_PlayerStats_Response::parse(stats);
    EXPECT_TRUE(stats.atEnd());
    EXPECT_DOUBLE_EQ(s->rakeTotal, 999.99);
    ASSERT_EQ(s->list.size(), 1);
    EXPECT_DOUBLE_EQ(s->list[0]->rakeTotal, 40.5);
    EXPECT_DOUBLE_EQ(s->list[0]->slotLottoNet, -12.5);
}

TEST(PrivateRoomAgents, GoldAccountsLogAndBans)
{
    WireReader acc(Wire().i(7).i(2).i(30).i(1).i(400).d(100000).d(2575).s(QStringLiteral("sam")));
    const auto account = PrivateRoomHostPayForPlayerGold::parse(acc);
    EXPECT_TRUE(acc.atEnd());
    EXPECT_EQ(account->id, 7);
    EXPECT_DOUBLE_EQ(account->totalAdded, 1000);
    EXPECT_DOUBLE_EQ(account->amount, 25.75);

    // In a log entry the nickname comes before the player ID. The amount of 150 hundredths reads
    // as 1.5.
    WireReader log(Wire().i(30).i(1).s(QStringLiteral("sam")).i(400).d(150));
    const auto entry = PrivateRoomHostPayForPlayerGoldLogModel::parse(log);
    EXPECT_TRUE(log.atEnd());
    EXPECT_EQ(entry->nickname, QStringLiteral("sam"));
    EXPECT_EQ(entry->playerID, 400);
    EXPECT_DOUBLE_EQ(entry->amount, 1.5);

    // The flag value 2 has to read as not banned, so testing the int for nonzero would give the
    // wrong answer.
    WireReader ban(Wire().i(2).i(30).i(400).s(QStringLiteral("sam")).i(2));
    const auto b = PrivateRoomBanPlayerModel::parse(ban);
    EXPECT_TRUE(ban.atEnd());
    EXPECT_FALSE(b->isBanned);

    const PrivateRoom_isHostPayGoldForPlayers_ViewResponseModel view(3, 30, true);
    EXPECT_EQ(view.roomTypeID, 3);
    EXPECT_EQ(view.roomID, 30);
    EXPECT_TRUE(view.isHostPayGoldForPlayers);
}
