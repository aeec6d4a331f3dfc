/*
 * Parses hand-built league, report and cashier records and checks both the numbers and the display
 * texts derived from them. A test writes the fields in wire order with Wire, parses them and
 * mostly checks atEnd(), which shows a field skipped or read twice. Chip amounts travel in
 * hundredths: 123456 becomes 1234.56 and the text "1,234.56", while whole amounts show no
 * decimals. Small helpers build the rows nested inside larger records. Labels are compared with
 * what Loc, LocArg and GameConstants return, so a changed wording does not break the tests.
 */
#include "privateRoom/RecordWire.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/responses/LeagueResponses.h"
#include "events/responses/PrivateRoomReportingResponses.h"
#include "privateRoom/LeagueModels.h"
#include "privateRoom/PlayerFundsTransferModel.h"
#include "privateRoom/PlayerStatsModel.h"
#include "privateRoom/PrivateRoomReportingModel.h"
#include "privateRoom/RakeDetailPlayerModel.h"
#include "util/Utils.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::roomBytes;
using felt::test::Wire;

TEST(LeagueRecords, LeaderboardsPointsAndPayouts)
{
    // Two general rows: the unshown notes must be read for the second row to line up.
    WireReader general(Wire()
                           .i(2)
                           .i(1).i(30).i(400).i(250).s(QStringLiteral("ann")).i(1).i(99)
                           .i(2).i(30).i(401).i(120).s(QStringLiteral("bob")).i(2).i(0));
    // readList takes the row count of 2 from the wire itself and then calls the parser once per
    // row, so the count must come first in the body.
    const auto rows = general.readList(LeagueLeaderboard_GeneralModel::MIN_WIRE_BYTES,
                                       [](WireReader& r) { return LeagueLeaderboard_GeneralModel::parse(r); });
    EXPECT_TRUE(general.atEnd());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->notes, 99);
    EXPECT_EQ(rows[1]->nickname, QStringLiteral("bob"));
    EXPECT_EQ(rows[1]->rank, 2);

    WireReader ring(Wire().i(1).i(30).i(400).d(123456).s(QStringLiteral("ann")).i(1));
    const auto chips = LeagueLeaderboard_RingGameModel::parse(ring);
    EXPECT_TRUE(ring.atEnd());
    EXPECT_DOUBLE_EQ(chips->chips, 1234.56);
    EXPECT_EQ(chips->chipsString, QStringLiteral("1,234.56"));

    // A date of 0 stands for no date and must give an empty text instead of the start of the
    // epoch. For the other value the test asks just that there is some text.
    const struct {
        double added;
        bool empty;
    } dates[] = {{0, true}, {1700000000000.0, false}};
    for (const auto& c : dates) {
        WireReader r(Wire().i(1).i(30).i(400).i(-5).d(c.added).s(QStringLiteral("penalty")).s(QStringLiteral("ann")));
        const auto m = LeagueManuallyAddedPointsModel::parse(r);
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(m->points, -5);
        EXPECT_EQ(m->note, QStringLiteral("penalty"));
        EXPECT_EQ(m->dateAddedString.isEmpty(), c.empty);
    }

    // Covers a scheme without placements and one with three. For n = 3 the pairs are 1 and 10, 2
    // and 20, 3 and 30, and the knockout points of 25 come ahead of the count.
    for (const qint32 n : {0, 3}) {
        Wire w;
        w.i(25).i(n);
        for (qint32 p = 1; p <= n; ++p)
            w.i(p).i(10 * p);
        WireReader r(w);
        const auto scheme = LeaguePointsModel::parse(r);
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(scheme->knockoutPoints, 25);
        EXPECT_EQ(scheme->pointsPerPlacement.size(), n);
    }

    // The texts pin down two formats. Amounts drop the decimals when whole (150000 is "1,500") and
    // otherwise show two (250 is "2.50"); places take an English ending that follows the last
    // digit, so 22 gives "22nd".
    const struct {
        qint32 placement;
        double wire;
        const char* amount;
        const char* place;
    } payouts[] = {{22, 0, "0", "22nd"}, {1, 150000, "1,500", "1st"}, {2, 250, "2.50", "2nd"}};
    for (const auto& c : payouts) {
        WireReader r(Wire().i(c.placement).i(400).i(77).d(c.wire).s(QStringLiteral("ann")));
        const auto m = LeaguePayoutModel::parse(r);
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(m->amountWonString, QString::fromLatin1(c.amount));
        EXPECT_EQ(m->placementString, QString::fromLatin1(c.place));
    }

    WireReader query(Wire().i(3).i(30).s(QStringLiteral("50,30,20")));
    const auto q = PrivateRoom_leaguePayout_query_Response::parse(query);
    EXPECT_TRUE(query.atEnd());
    EXPECT_EQ(q->payoutString, QStringLiteral("50,30,20"));
    WireReader update(Wire().i(3).i(30));
    EXPECT_EQ(PrivateRoom_leaguePayout_update_Response::parse(update)->roomID, 30);

    // Earlier seasons are room records.
    WireReader seasons(Wire().i(2).raw(roomBytes(3, 30, QStringLiteral("S1"))).raw(roomBytes(3, 30, QStringLiteral("S2"), 1)));
    // The reply is filled by hand from a list of room records. The second room is built with a
    // host tax record and the first without, so a first row read to the wrong length would spoil
    // the second.
    LEAGUES_GET_LEAGUES_FOR_SEASON_response reply;
    reply.list = seasons.readList(PrivateRoomModel::MIN_WIRE_BYTES, [](WireReader& r) { return PrivateRoomModel::parse(r); });
    EXPECT_TRUE(seasons.atEnd());
    ASSERT_EQ(reply.list.size(), 2);
    EXPECT_NE(reply.list[1]->hostTaxModel, nullptr);
}

namespace {

// Builds a winner list: a count, then a number starting at 1 and a name for each winner. With no
// names it is a lone count of 0.
Wire winners(const QStringList& names)
{
    Wire w;
    w.i(qint32(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        w.i(qint32(i + 1)).s(names[i]);
    return w;
}

} // namespace

TEST(ReportRecords, SummaryWithEmptyListsReadsFourCountsAfterTheAmounts)
{
    // The size checked next adds up as 12 bytes for two integers and a flag of 4 bytes each, 24
    // for three doubles and 16 for the four list counts.
    const QByteArray body = Wire().i(30).b(true).i(12).d(1234567).d(50).d(0).i(0).i(0).i(0).i(0);
    EXPECT_EQ(body.size(), 12 + 24 + 16);
    WireReader r(body);
    const auto m = PrivateRoomReportingModel::parse(r);
    EXPECT_TRUE(r.atEnd());
    EXPECT_TRUE(m->isHost);
    EXPECT_EQ(m->players, 12);
    EXPECT_EQ(m->chipsAddedString, QStringLiteral("12,345.67"));
    EXPECT_EQ(m->chipsRemainingString, QStringLiteral("0.50"));
    EXPECT_EQ(m->rakeEarnedString, QStringLiteral("0"));
    EXPECT_TRUE(m->bbjs.isEmpty() && m->ringGameStats.isEmpty() && m->tourneyStats.isEmpty() && m->payoutList.isEmpty());
}

TEST(ReportRecords, SummaryListsAndWinnerTexts)
{
    Wire w;
    w.i(30).b(false).i(3).d(100).d(100).d(100);
    w.i(2);
    // A jackpot without winners must show the "None" label, while the next row joins its two names
    // with a comma and a blank.
    w.i(1).d(500000).s(QStringLiteral("Big")).raw(winners({}));
    w.i(2).d(100).s(QString()).raw(winners({QStringLiteral("A"), QStringLiteral("B")}));
    w.i(1).i(GameConstants::OMAHA_POT_LIMIT).i(420);
    // The winner list sits in the middle of the row, ahead of the state and the ranked flag, so
    // misreading it would also spoil those two fields.
    w.i(1).i(9).i(GameConstants::T_TYPE____MTT__STANDARD).i(GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT).s(
        QStringLiteral("Main")).raw(winners({QStringLiteral("A")})).i(GameConstants::RUNNING_REENTRY_OPEN).b(true);
    w.i(1).i(1).i(400).i(300).d(99950).s(QStringLiteral("A"));
    WireReader r(w);
    const auto m = PrivateRoomReportingModel::parse(r);
    EXPECT_TRUE(r.atEnd());
    ASSERT_EQ(m->bbjs.size(), 2);
    EXPECT_EQ(m->bbjs[0]->winnersString, Loc("None"));
    EXPECT_EQ(m->bbjs[0]->amountString, QStringLiteral("5,000"));
    EXPECT_EQ(m->bbjs[1]->winnersString, QStringLiteral("A, B"));
    ASSERT_EQ(m->ringGameStats.size(), 1);
    const auto& ring = *m->ringGameStats[0];
    EXPECT_EQ(ring.numHandsPlayed, 420);
    EXPECT_EQ(ring.gameTypeString, GameConstants::getGameTypeString(GameConstants::OMAHA_POT_LIMIT));
    EXPECT_EQ(ring.gameStructureString, GameConstants::getGameStructureString_usingGameTypeID(GameConstants::OMAHA_POT_LIMIT));
    EXPECT_EQ(ring.gameStructureSmallerString, GameConstants::getGameStructureSmallerString(GameConstants::OMAHA_POT_LIMIT));
    ASSERT_EQ(m->tourneyStats.size(), 1);
    const auto& t = *m->tourneyStats[0];
    EXPECT_EQ(t.winnersString, QStringLiteral("A"));
    EXPECT_TRUE(t.isRanked);
    EXPECT_EQ(t.tournamentStateString, GameConstants::getTournamentStateString3(GameConstants::RUNNING_REENTRY_OPEN));
    // For a tournament the structure text is the smaller form, unlike the ring rows above, which
    // keep the normal and the smaller form in separate fields.
    EXPECT_EQ(t.gameStructureString, GameConstants::getGameStructureSmallerString(GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT));
    EXPECT_EQ(t.tournamentTypeString, GameConstants::getTournamentTypeStringLowerCase(GameConstants::T_TYPE____MTT__STANDARD));
    ASSERT_EQ(m->payoutList.size(), 1);
    EXPECT_DOUBLE_EQ(m->payoutList[0]->amountWon, 999.5);

    WireReader rake(Wire().i(GameConstants::HOLDEM_NO_LIMIT).i(0).d(1050));
    const auto line = RakeDayLogModel::parse(rake);
    EXPECT_TRUE(rake.atEnd());
    EXPECT_DOUBLE_EQ(line->rake, 10.5);
    EXPECT_EQ(line->gameTypeString, GameConstants::getGameTypeString(GameConstants::HOLDEM_NO_LIMIT));
}

// Net is what the member holds plus what was withdrawn, less what was added: (6000 + 4000 + 5000 -
// 20000) / 100 = -50. An agent of -1 gives the "None" label even when a name such as "ghost" is
// sent, so the label must test the number before it uses the name.
TEST(ReportRecords, MemberStatsNetAndAgentLabel)
{
    const struct {
        double available, table, added, withdrawn;
        qint32 agent;
        QString agentName;
        double net;
        QString netString;
        QString label;
    } cases[] = {
        {6000, 4000, 20000, 5000, -1, QStringLiteral("ghost"), -50, QStringLiteral("-50"), Loc("None")},
        {0, 0, 0, 0, 0, QString(), 0, QStringLiteral("0"), QString()},
        {150000, 0, 0, 0, 4, QStringLiteral("Ann"), 1500, QStringLiteral("1,500"), QStringLiteral("Ann")},
    };
    for (const auto& c : cases) {
        const QByteArray body = Wire()
                                    .i(1).i(2).i(30).i(400).i(1).s(QStringLiteral("sam")).s(QString())
                                    .d(c.available).d(c.table)
                                    .d(c.added).d(c.withdrawn).i(c.agent).s(c.agentName).d(777);
        WireReader r(body);
        const auto m = PlayerStatsModel::parse(r);
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(m->nickname, QStringLiteral("sam"));
        EXPECT_DOUBLE_EQ(m->net, c.net);
        EXPECT_EQ(m->netString(), c.netString);
        EXPECT_EQ(m->agentLabel(), c.label);
        EXPECT_DOUBLE_EQ(m->rakeTotal, 7.77);
    }
}

// The wire amount is 2550 in each row; the type sets the sign, so types 1 and 2 give -25.5, and 0
// and the unknown 9 give 25.5. An ID of -1 means no sub-host. The sub-host label needs the
// matching type as well: type 0 names the sender and type 2 the receiver, while type 1 with a
// sub-host has no label at all.
TEST(ReportRecords, CashierLinesSignAndLabelByTypeAndSubHost)
{
    const struct {
        const char* name;
        qint32 type, subHost, subHostTo;
        double amount;
        QString label;
    } cases[] = {
        {"host adds", 0, -1, -1, 25.5, Loc("HostToPlayerTransferType_ADD")},
        {"cash-out approved", 1, -1, -1, -25.5, Loc("HostToPlayerTransferType_CASHOUT_APPROVED")},
        {"host removes", 2, -1, -1, -25.5, Loc("HostToPlayerTransferType_DELETE")},
        {"sub-host adds", 0, 7, -1, 25.5, LocArg("HostToPlayerTransferType_SH_Transfer_FROM", {QStringLiteral("sub")})},
        {"cash-out with sub-host", 1, 7, -1, -25.5, QString()},
        {"to sub-host", 2, -1, 8, -25.5, LocArg("HostToPlayerTransferType_SH_Transfer_TO", {QStringLiteral("dest")})},
        {"unknown type", 9, -1, -1, 25.5, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray body = Wire()
                                    .i(1).i(400).i(30).d(2550).d(0).i(c.type)
                                    .i(c.subHost).s(QStringLiteral("sub")).i(c.subHostTo).s(QStringLiteral("dest"));
        WireReader r(body);
        const auto m = PlayerFundsTransferModel::parse(r);
        EXPECT_TRUE(r.atEnd());
        EXPECT_DOUBLE_EQ(m->amount, c.amount);
        EXPECT_EQ(m->transferTypeString, c.label);
        EXPECT_TRUE(m->dateAddeddString.isEmpty());
    }
}

namespace {

// A share of a prize pool. The place and the last amount decide the result: 1000 shows as "10" in
// the prize text.
Wire poolShare(qint32 place, double amount)
{
    return Wire().i(1).i(9).i(400).i(3).i(place).i(GameConstants::CHIPS).d(12.5).d(amount);
}

// A ticket row has no amounts, so its prize text is built from the ticket ID.
Wire ticket(qint32 place, qint32 ticketID)
{
    return Wire().i(2).i(9).i(400).i(3).i(place).i(ticketID);
}

} // namespace

// The entry starts with a placement of 3, and each prize read replaces it with its own place.
// Shares are read before tickets, so shares for places 1 and 4 followed by a ticket for place 5
// end at 5. The prize texts are joined in that same order, and without prizes the text stays
// empty.
TEST(ReportRecords, TourneyEntryPlacementFollowsTheLastPrizeRead)
{
    const struct {
        const char* name;
        QList<Wire> pool;
        QList<Wire> tickets;
        qint32 placement;
        QString prizes;
    } cases[] = {
        {"no prizes", {}, {}, 3, QString()},
        {"one share for place 3", {poolShare(3, 1000)}, {}, 3, QStringLiteral("10")},
        {"then a ticket for place 2", {poolShare(3, 1000)}, {ticket(2, 7)}, 2,
         QStringLiteral("10, ") + LocArg("PrizeWon_SatelliteTicket", {QStringLiteral("7")})},
        {"two shares and a ticket", {poolShare(1, 1000), poolShare(4, 500)}, {ticket(5, 7)}, 5,
         QStringLiteral("10, 5, ") + LocArg("PrizeWon_SatelliteTicket", {QStringLiteral("7")})},
        {"two shares, last decides", {poolShare(1, 1000), poolShare(4, 500)}, {}, 4, QStringLiteral("10, 5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Wire w;
        w.i(3).i(3).i(9).i(GameConstants::T_TYPE____MTT__STANDARD).i(GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT).i(
            GameConstants::COMPLETED).s(QStringLiteral("Main"));
        w.i(qint32(c.pool.size()));
        for (const Wire& p : c.pool)
            w.raw(p);
        // Written even when it is 0, because the parser reads both counts in each case.
        w.i(qint32(c.tickets.size()));
        for (const Wire& t : c.tickets)
            w.raw(t);
        WireReader r(w);
        const auto m = PlayerTourneyEntryPlacementModel::parse(r);
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(m->placement, c.placement);
        EXPECT_EQ(m->prizesWonString, c.prizes);
        EXPECT_EQ(m->tournamentStateString, GameConstants::getTournamentStateString3(GameConstants::COMPLETED));
    }
}

TEST(ReportRecords, RakeDetailOfOneMember)
{
    Wire w;
    w.i(2).i(30).i(400);
    // One ring session, led by its count. The expected net of 20 fits the second amount less the
    // first: (3000 - 1000) / 100. The 0 on the next line is the count of tournaments.
    w.i(1).i(1).i(400).i(9).d(1000).d(3000).d(0).d(60000).i(1).i(30).i(10).i(4).i(1).i(1).i(1).i(1);
    w.i(0);
    WireReader r(w);
    const auto m = RakeDetailPlayerModel::parse(r);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(m->playerID, 400);
    ASSERT_EQ(m->ringGameSessions.size(), 1);
    EXPECT_DOUBLE_EQ(m->ringGameSessions[0]->net, 20);
    EXPECT_TRUE(m->tourneys.isEmpty());
}

// The view has no ID fields to fill here: both getters look into the finished row and must give 0
// while there is none, instead of following a null pointer.
TEST(ReportRecords, FinishedRoomViewTakesItsIdsFromTheRow)
{
    PRIVATE_ROOM_VIEW_FINISHED_Response view;
    EXPECT_EQ(view.roomID(), 0);
    EXPECT_EQ(view.roomTypeID(), 0);
    // The integer after the room bytes belongs to the finished row, not to the room record inside
    // it.
    WireReader r(Wire().raw(roomBytes(3, 31, QStringLiteral("L"))).i(1));
    view.privateRoomFinishedListModel = PrivateRoomFinishedListModel::parse(r);
    EXPECT_EQ(view.roomID(), 31);
    EXPECT_EQ(view.roomTypeID(), 3);
}
