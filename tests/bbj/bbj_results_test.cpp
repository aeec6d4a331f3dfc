/*
 * Checks how a jackpot result decodes with and without a win, and how a share turns its type and
 * cards into labels. Three builders write the jackpot, the win and one share. A result body is the
 * jackpot, a flag and, if that flag is 1, the win, a count and that many shares. The tests join
 * the parts in this order, so the builders must keep to the field order of the parsers.
 */
#include "privateRoom/RecordWire.h"

#include "Loc.h"
#include "bbj/BBJResultModel.h"
#include "bbj/BadbeatJackpot.h"

#include <gtest/gtest.h>

using namespace felt;
using felt::test::Wire;

namespace {

// The amount is written in hundredths, so 1234500 stands for 12345.
Wire jackpot()
{
    return Wire().i(4).s(QStringLiteral("Big")).s(QString()).b(true).d(0).i(2).i(30).d(50).d(25).d(15).d(10).s(
        QStringLiteral("AhAdAcAsKh")).b(true).i(1).i(1).d(1234500).s(QStringLiteral("AhAdAcAsKh")).s(QStringLiteral("Quads"));
}

Wire won()
{
    return Wire().i(1).i(4).d(1700000000000.0).i(1).d(987654321).i(900).i(800).s(QStringLiteral("KhKd")).s(
        QStringLiteral("AhAd")).s(QStringLiteral("KcKsAcAs2d")).s(QString()).s(QString()).s(QStringLiteral("quads"))
        .s(QStringLiteral("full house"));
}

// The two figures are scaled differently: percentage 50 is read as 50, while 617250 is read as
// 6172.5, which is half of the 12345 in the jackpot.
Wire share(qint32 type, const QString& cards)
{
    return Wire().i(1).i(4).i(1).i(400).i(type).d(50).d(617250).i(900).s(cards).s(QString()).s(QStringLiteral("a hand")).s(
        QStringLiteral("Four Kings")).s(QStringLiteral("sam")).s(QString());
}

} // namespace

TEST(BBJResults, WinAndSharesAreReadOnlyWhenWon)
{
    const struct {
        qint32 flag;
        bool won;
    } cases[] = {{0, false}, {2, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        Wire w;
        w.raw(jackpot()).i(c.flag);
        if (c.won)
            w.raw(won()).i(2).raw(share(BadbeatJackpot::TYPE_WINNER, QStringLiteral("KhKd"))).raw(
                share(BadbeatJackpot::TYPE_RESEED, QString()));
        // These four bytes must stay unread. For flags 0 and 2 they follow the flag directly, so
        // taking 2 as true would make parse run into them.
        w.i(0x0BADBEEF);
        WireReader r(w);
        const auto m = BBJResultModel::parse(r);
        EXPECT_EQ(r.remaining(), 4);
        EXPECT_EQ(m->bbjModel->roomID, 30);
        EXPECT_EQ(m->isWon, c.won);
        EXPECT_EQ(m->bBJWonModel != nullptr, c.won);
        EXPECT_EQ(m->bBJWinnerModels.size(), c.won ? 2 : 0);
        if (c.won) {
            EXPECT_EQ(m->bBJWonModel->handNumber, 987654321);
            EXPECT_EQ(m->bBJWonModel->losingHandString, QStringLiteral("full house"));
            EXPECT_DOUBLE_EQ(m->bBJWinnerModels[0]->amountWon, 6172.5);
            EXPECT_DOUBLE_EQ(m->bBJWinnerModels[0]->percentage, 50);
        }
    }
}

TEST(BBJResults, TypeAndHandLabels)
{
    const struct {
        qint32 type;
        QString label;
    } types[] = {
        {0, Loc("BBJ_TYPE_WINNER")},
        {1, Loc("BBJ_TYPE_LOSER")},
        {2, Loc("BBJ_TYPE_TABLE_SHARE")},
        {3, Loc("BBJ_TYPE_RESEED")},
        {7, QString()},
        {-1, QString()},
    };
    for (const auto& c : types) {
        BBJWinnerModel m;
        m.type = c.type;
        EXPECT_EQ(BBJWinnerModel::typeLabelFunction(m), c.label);
    }
    BBJWinnerModel m;
    m.handString = QStringLiteral("a full house");
    m.handStringWithoutA = QStringLiteral("full house");
    // playerCards is still empty here, which suppresses the label although a hand text is set.
    EXPECT_TRUE(BBJWinnerModel::handLabelFunction(m).isEmpty());
    m.playerCards = QStringLiteral("KhKd");
    EXPECT_EQ(BBJWinnerModel::handLabelFunction(m), QStringLiteral("full house (KhKd)"));
}

TEST(BBJResults, CutBodiesAreDecodeErrors)
{
    const QByteArray body = Wire().raw(jackpot()).i(1).raw(won()).i(1).raw(share(1, QStringLiteral("AhAd")));
    // The uncut body must parse to its very end first: with surplus bytes there, a body cut by one
    // byte would still be complete and would not throw.
    WireReader whole(body);
    BBJResultModel::parse(whole);
    EXPECT_TRUE(whole.atEnd());
    // Cuts run from an empty body to one byte short, so they fall in the jackpot, the flag, the
    // win, the count and the share.
    for (qsizetype n = 0; n < body.size(); ++n) {
        WireReader r(body.left(n));
        EXPECT_THROW(BBJResultModel::parse(r), DecodeError) << "cut at " << n;
    }
}
