/*
 * Builds the bytes of a tournament results record and checks what the parser makes of them:
 * amounts, order, labels and the points block. The builders nest, with entry records and a ticket
 * record placed inside the results, so their field order has to match the order in which
 * TourneyDetailResultsModel::parse reads. The tests vary the entries and the ranked flag, then cut
 * a full body at each length to see it refused.
 */
#include "privateRoom/RecordWire.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "models/SatelliteTicketModel.h"
#include "models/TourneyDetailResultsModel.h"
#include "util/Utils.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::Wire;

namespace {

Wire ticketKind(qint32 id)
{
    return Wire().i(id).i(3).i(30).d(0).d(0).s(QString()).s(QString()).s(QStringLiteral("Ticket")).s(QString()).b(false).i(
        GameConstants::GOLD).d(0);
}

// pool is the number of prizes the entry won. Each is 2500 on the wire and 25 in the text, so a
// pool of 2 reads "25, 25" and a pool of 0 leaves the text empty.
Wire entry(qint32 id, qint32 placement, qint32 pool)
{
    Wire w;
    w.i(id).i(9).i(400 + id).s(QStringLiteral("p%1").arg(id)).s(QString()).i(pool);
    for (qint32 p = 0; p < pool; ++p)
        w.i(p).i(9).i(400 + id).i(id).i(placement).i(GameConstants::CHIPS).d(50).d(2500);
    w.i(0).i(placement);
    return w;
}

Wire results(const QList<Wire>& entries, bool ranked)
{
    Wire w;
    w.i(3).i(30).i(9).i(GameConstants::T_TYPE____MTT__STANDARD).i(GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT).i(
        GameConstants::COMPLETED);
    // The start date comes first and the finish second; the 0 gives an empty finish text. The
    // guaranteed pool, 200000, goes before the prize pool, 250000, both in hundredths.
    w.i(5).i(7).d(1700000000000.0).d(0).d(200000).d(250000).s(QStringLiteral("Main")).s(QStringLiteral("d")).s(QString());
    // Three entrances follow: a satellite with ticket 55, a buy-in of 1000 with a fee of 150, and
    // a freeroll.
    w.i(1).i(1).i(55).raw(ticketKind(55));
    w.i(1).i(2).i(GameConstants::GOLD).d(1000).d(150);
    w.i(1).i(3);
    w.i(qint32(entries.size()));
    for (const Wire& e : entries)
        w.raw(e);
    w.b(ranked);
    // The points block is present only behind a true flag: 20 for a knockout, then two pairs,
    // place 1 with 100 and place 2 with 50.
    if (ranked)
        w.i(20).i(2).i(1).i(100).i(2).i(50);
    return w;
}

} // namespace

TEST(TourneyDetailResults, ReadsSortsAndLabelsAndReadsPointsOnlyWhenRanked)
{
    for (const bool ranked : {false, true}) {
        SCOPED_TRACE(ranked);
        // Placements go in as 3, 1, 2, so the parser has to sort. Entry 2, the one with prizes,
        // comes out first.
        const QByteArray body = results({entry(1, 3, 0), entry(2, 1, 2), entry(3, 2, 0)}, ranked);
        WireReader r(Wire().raw(body).i(0x0BADBEEF));
        const auto m = TourneyDetailResultsModel::parse(r);
        // The word after the record is not part of it.
        EXPECT_EQ(r.remaining(), 4);
        // Pools are money, like the buy-ins.
        EXPECT_DOUBLE_EQ(m->prizePool, 2500);
        EXPECT_DOUBLE_EQ(m->guaranteedPrizePool, 2000);
        EXPECT_DOUBLE_EQ(m->entranceType_BuyinFee[0]->buyIn, 10);
        EXPECT_DOUBLE_EQ(m->entranceType_BuyinFee[0]->fee, 1.5);
        ASSERT_EQ(m->resultsEntries.size(), 3);
        EXPECT_EQ(m->resultsEntries[0]->placement, 1);
        EXPECT_EQ(m->resultsEntries[1]->placement, 2);
        EXPECT_EQ(m->resultsEntries[2]->placement, 3);
        EXPECT_EQ(m->resultsEntries[0]->prizesWonString, QStringLiteral("25, 25"));
        EXPECT_TRUE(m->resultsEntries[1]->prizesWonString.isEmpty());
        EXPECT_EQ(m->isRanked, ranked);
        // Without the flag the pointer stays null, so the fields behind it are looked at only when
        // ranked.
        EXPECT_EQ(m->leaguePointsModel != nullptr, ranked);
        if (ranked) {
            EXPECT_EQ(m->leaguePointsModel->knockoutPoints, 20);
            EXPECT_EQ(m->leaguePointsModel->pointsPerPlacement.size(), 2);
        }
        // The satellite entrance stays out of the entrance text.
        EXPECT_EQ(m->entranceType_Satellite.size(), 1);
        EXPECT_EQ(m->entranceType_Satellite[0]->ticket->id, 55);
        EXPECT_EQ(m->entranceType_Satellite[0]->label, LocArg("EntranceType_Satellite", {QStringLiteral("55")}));
        EXPECT_EQ(m->entranceTypeString,
                  QStringLiteral("10 + 1.5 ") + GameConstants::getCurrencyIDString(GameConstants::GOLD) + QStringLiteral(", ")
                      + Loc("Freeroll"));
        EXPECT_EQ(m->gameStructureString,
                  GameConstants::getGameStructureString_usingGameTypeID(GameConstants::TOURNAMENT_HOLDEM_NO_LIMIT));
        EXPECT_EQ(m->tournamentStateString, GameConstants::getTournamentStateString3(GameConstants::COMPLETED));
        EXPECT_FALSE(m->startedDateTimeString.isEmpty());
        EXPECT_TRUE(m->finishedDateTimeString.isEmpty());
    }
}

TEST(TourneyDetailResults, PlacementOrderingAndHostileBodies)
{
    TourneyEntryPrizeWon a, b;
    a.placement = 1;
    b.placement = 2;
    EXPECT_EQ(TourneyDetailResultsModel::sortResultsByPlacement(a, b), -1);
    EXPECT_EQ(TourneyDetailResultsModel::sortResultsByPlacement(b, a), 1);
    EXPECT_EQ(TourneyDetailResultsModel::sortResultsByPlacement(a, a), 0);

    // A ranked body whose entry has a prize makes the cuts fall inside the prize and points blocks
    // too.
    const QByteArray body = results({entry(1, 1, 1)}, true);
    for (qsizetype n = 0; n < body.size(); ++n) {
        WireReader r(body.left(n));
        EXPECT_THROW(TourneyDetailResultsModel::parse(r), DecodeError) << "cut at " << n;
    }
    // A record without entries is valid, and the parser still has to reach its end.
    WireReader empty(results({}, false));
    EXPECT_TRUE(TourneyDetailResultsModel::parse(empty)->resultsEntries.isEmpty());
    EXPECT_TRUE(empty.atEnd());
}
