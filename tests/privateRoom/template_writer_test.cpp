/*
 * Checks the records that a client writes, such as blind levels, prize shares and points, and the
 * parsing of tournament and room templates. Written records are compared with exact bytes, with
 * their declared length and, for blind levels, with what parse reads back; templates are built
 * with Wire and parsed. Scaling differs by direction: the writers send their numbers as they
 * stand, while template parsing divides money by 100 and leaves chips and times alone.
 */
#include "privateRoom/RecordWire.h"

#include "support/Bytes.h"
#include "privateRoom/BlindLevelHelperModel.h"
#include "privateRoom/PointsPerPlacementModel.h"
#include "privateRoom/PrivateRoomTemplate.h"
#include "privateRoom/PrizeTypePerPoolModel.h"
#include "privateRoom/TemplateModels.h"
#include "privateRoom/TourneyTemplateModel.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::hex;
using felt::test::Wire;

namespace {

// Works for records that have a const write taking a WireWriter. The result is the bare record,
// without a count or a frame.
template <class T>
QByteArray written(const T& record)
{
    QByteArray out;
    // The writer fills out by reference, so out has to be declared first and outlive it.
    WireWriter w(out);
    record.write(w);
    return out;
}

} // namespace

TEST(WriterRecords, WriteTheirFieldsUnscaledAndReadBackTheSameLayout)
{
    BlindLevelHelperModel level;
    level.level = 3;
    level.smallBlind = 2.5;
    level.bigBlind = 5;
    level.ante = 0.5;
    level.seconds = 600;
    const QByteArray lb = written(level);
    EXPECT_EQ(lb.size(), level.length());
    // One int and four doubles: 4 + 4 * 8 = 36. The seconds are a double on the wire too. A
    // default record has the same length, as it does not depend on the values.
    EXPECT_EQ(level.length(), 36);
    EXPECT_EQ(BlindLevelHelperModel().length(), 36);
    // 2.5 goes out as 2.5, not as hundredths.
    EXPECT_EQ(lb.mid(4, 8), hex("40 04 00 00 00 00 00 00"));
    WireReader lr(lb);
    const auto back = BlindLevelHelperModel::parse(lr);
    EXPECT_TRUE(lr.atEnd());
    EXPECT_EQ(back->level, 3);
    EXPECT_EQ(back->smallBlind, 2.5);
    EXPECT_EQ(back->bigBlind, 5);
    EXPECT_EQ(back->ante, 0.5);
    EXPECT_EQ(back->seconds, 600);
    // Writing must not scale or otherwise alter the source, which may be written again.
    EXPECT_EQ(level.smallBlind, 2.5);

    PrizeTypePerPoolModel share;
    share.placement = 3;
    share.percentage = 12.5;
    // Big-endian: the place as an int, then 12.5 as an IEEE double, which begins with 40 29.
    EXPECT_EQ(written(share), hex("00 00 00 03 40 29 00 00 00 00 00 00"));
    EXPECT_EQ(share.length(), 12);
    EXPECT_TRUE(share.placementString.isEmpty());

    PointsPerPlacementModel points;
    points.placement = 1;
    points.points = 100;
    EXPECT_EQ(written(points), hex("00 00 00 01 00 00 00 64"));
    EXPECT_EQ(points.length(), 8);
    EXPECT_EQ(points.toUIString(), QStringLiteral("1=100"));
}

TEST(WriterRecords, PrizeShareTextsAreSetOnlyWhenRead)
{
    // 11 checks the exception among the ordinals, "11th" and not "11st", while 22 takes "nd".
    // Percentages drop needless decimals: 25 gives "25%".
    const struct {
        qint32 placement;
        double percentage;
        const char* place;
        const char* percent;
    } cases[] = {{3, 12.5, "3rd", "12.5%"}, {1, 25, "1st", "25%"}, {22, 0.1, "22nd", "0.1%"}, {11, 100, "11th", "100%"}};
    for (const auto& c : cases) {
        WireReader r(Wire().i(c.placement).d(c.percentage));
        const auto m = PrizeTypePerPoolModel::parse(r);
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(m->placementString, QString::fromLatin1(c.place));
        EXPECT_EQ(m->percentageString, QString::fromLatin1(c.percent));
    }
}

TEST(WriterRecords, ListsOfWritersGoIntoAFrameWithCountAndLengths)
{
    QList<PrizeTypePerPoolModel> shares(2);
    shares[0].placement = 1;
    shares[0].percentage = 60;
    shares[1].placement = 2;
    shares[1].percentage = 40;
    // The casts fix both numbers at four bytes, which the size sum below counts on.
    const QByteArray frame = buildFrame(10098, qint32(2), qint32(30), shares);
    // Payload: id, two ints, count, two shares of 12 bytes.
    EXPECT_EQ(frame.size(), 6 + 4 + 8 + 4 + 24);
    // Offset 18 is 6 header bytes + 4 for the id + 8 for the two ints; the count of the list
    // starts there.
    EXPECT_EQ(frame.mid(18, 4), hex("00 00 00 02"));
}

namespace {

// Builds a tournament template with three lists of chosen length. The order must follow
// TemplateModel_MTT::parse; a field added there has to be added here at the same place.
Wire mttBytes(qint32 payouts, qint32 blinds, qint32 points)
{
    Wire w;
    // 500 appears twice on purpose: as the buy-in it must become 5, as the starting chips it must
    // stay 500.
    w.i(70).i(3).i(19).i(2).b(true).i(90).i(9).d(500).d(50).d(500).i(20).i(5).b(true).s(QStringLiteral("Sunday")).s(
        QStringLiteral("desc"));
    w.i(payouts);
    for (qint32 p = 1; p <= payouts; ++p)
        w.i(p).d(50);
    // Blinds grow with the level, so level 2 has 20 and 40 and cannot be confused with level 1.
    w.i(blinds);
    for (qint32 b = 1; b <= blinds; ++b)
        w.i(b).d(10 * b).d(20 * b).d(0).d(300);
    // Points use integer division: place 1 gets 100, place 2 gets 50.
    w.b(true).i(15).i(points);
    for (qint32 p = 1; p <= points; ++p)
        w.i(p).i(100 / p);
    // In this tail 7500, 200000 and 250 are money and become 75, 2000 and 2.5; 30000 is a time and
    // stays.
    w.d(7500).b(false).s(QStringLiteral("tmpl")).b(true).d(200000).b(true).d(30000).b(true).i(60).i(300).b(true).i(3).i(
        6).b(false).d(250);
    return w;
}

} // namespace

TEST(TemplateRecords, TournamentTemplateScalesMoneyButNotChipsOrTime)
{
    // 0 leaves just the three counts in the bytes, 2 adds entries behind them; the fields after
    // the lists must come out the same in both runs.
    for (const qint32 n : {0, 2}) {
        SCOPED_TRACE(n);
        WireReader r(mttBytes(n, n, n));
        const auto t = TemplateModel_MTT::parse(r);
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(t->tournamentID, 70);
        EXPECT_EQ(t->maxPlayers, 90);
        EXPECT_DOUBLE_EQ(t->buyIn, 5);
        EXPECT_DOUBLE_EQ(t->fee, 0.5);
        EXPECT_DOUBLE_EQ(t->startingChips, 500);
        EXPECT_EQ(t->t_name, QStringLiteral("Sunday"));
        EXPECT_EQ(t->payoutList.size(), n);
        EXPECT_EQ(t->blindLevels.size(), n);
        EXPECT_EQ(t->pointsPerPlacement.size(), n);
        // Fields after the lists land right whatever the counts.
        EXPECT_TRUE(t->isRanked);
        EXPECT_EQ(t->knockoutPoints, 15);
        EXPECT_DOUBLE_EQ(t->leaguePot, 75);
        EXPECT_EQ(t->templateName, QStringLiteral("tmpl"));
        EXPECT_DOUBLE_EQ(t->guaranteedPrizePool, 2000);
        EXPECT_DOUBLE_EQ(t->timeBankTimeMS, 30000);
        EXPECT_EQ(t->breakEveryXMinutes, 60);
        EXPECT_EQ(t->breakForSeconds, 300);
        EXPECT_EQ(t->reentryNumAllowed, 3);
        EXPECT_EQ(t->reentryToLevel, 6);
        EXPECT_FALSE(t->isGPS);
        EXPECT_DOUBLE_EQ(t->knockoutAmount, 2.5);
        // With n at 0 the lists are empty, and index 1 would be out of range.
        if (n) {
            EXPECT_EQ(t->blindLevels[1]->bigBlind, 40);
            EXPECT_EQ(t->payoutList[1]->percentageString, QStringLiteral("50%"));
            EXPECT_EQ(t->pointsPerPlacement[1]->points, 50);
        }
    }
}

TEST(TemplateRecords, SitAndGoTemplateAndTemplateRows)
{
    Wire w;
    w.i(71).i(2).i(13).i(6).i(6).d(1000).d(100).d(1500).i(15).i(5).b(false).s(QStringLiteral("SNG")).s(QString());
    // One payout of 100 for place 1, then an empty blind list. The name "six" near the end is
    // reached only if the empty lists take up nothing but their counts.
    w.i(1).i(1).d(100).i(0).b(false).i(0).i(0).d(0).b(true).s(QStringLiteral("six")).b(true);
    WireReader r(w);
    const auto t = TemplateModel_SNG::parse(r);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(t->players, 6);
    EXPECT_DOUBLE_EQ(t->buyIn, 10);
    EXPECT_DOUBLE_EQ(t->startingChips, 1500);
    EXPECT_EQ(t->payoutList.size(), 1);
    EXPECT_TRUE(t->blindLevels.isEmpty());
    EXPECT_TRUE(t->isShowHandsWhenEveryoneAllin);
    EXPECT_EQ(t->templateName, QStringLiteral("six"));
    EXPECT_TRUE(t->isGPS);

    WireReader row(Wire().i(71).i(2).s(QStringLiteral("six")));
    const auto entry = TourneyTemplateModel::parse(row);
    EXPECT_TRUE(row.atEnd());
    // The second int of the row decides this; 2 is not a sit-and-go.
    EXPECT_FALSE(entry->isSNG);
    EXPECT_EQ(entry->templateName, QStringLiteral("six"));
}

TEST(TemplateRecords, RoomTemplatePricesAndLifeTime)
{
    // The life time is a duration in milliseconds: seven days are 604800000. Zero gives no text at
    // all.
    const struct {
        double expires;
        bool emptyText;
    } cases[] = {{0, true}, {7 * 24 * 3600000.0, false}};
    for (const auto& c : cases) {
        // The four prices come out as 500, 1, 0.01 and 0.1, while the duration behind them passes
        // unscaled.
        WireReader r(Wire().i(1).i(3).s(QStringLiteral("Week")).d(50000).d(100).d(1).d(10).d(c.expires).b(true));
        const auto t = PrivateRoomTemplate::parse(r);
        EXPECT_TRUE(r.atEnd());
        EXPECT_DOUBLE_EQ(t->gold_createRoom, 500);
        EXPECT_DOUBLE_EQ(t->gold_joinRoom, 1);
        EXPECT_DOUBLE_EQ(t->gold_ringGameHand, 0.01);
        EXPECT_DOUBLE_EQ(t->gold_joinTourney, 0.1);
        EXPECT_DOUBLE_EQ(t->timeUntilExpires, c.expires);
        EXPECT_EQ(t->timeUntilExpiresString.isEmpty(), c.emptyText);
        EXPECT_TRUE(t->isCanRake);
    }
}
