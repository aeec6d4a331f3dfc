// The dev server's scripted table on its own: hand ranking, many scripted hands
// whose stream a client could follow (event numbers in sequence, chips kept), and
// a tournament table's person, folded for while he is away or looks away.
#include "support/DevTable.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "network/Worker.h"
#include "wire/WireReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

using felt::test::DevTable;
using felt::test::DevTableSetup;

namespace {

// Cards as text: rank then suit, e.g. "Ah Kd".
QList<int> cards(const char* text)
{
    static const QString ranks = QStringLiteral("23456789TJQKA");
    static const QString suits = QStringLiteral("cdhs");
    QList<int> out;
    for (const QString& c : QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.append(int(suits.indexOf(c[1])) * 13 + int(ranks.indexOf(c[0])));
    return out;
}

TEST(DevTableRank, EachHandBeatsTheOneBelowIt)
{
    // Seven cards each, strongest first.
    const char* ladder[] = {
        "9h Th Jh Qh Kh 2c 3d", // straight flush
        "Ah Ad Ac As 2c 3d 4h", // four of a kind
        "Kh Kd Kc 2s 2c 7d 8h", // full house
        "Kh Kd Kc Qs Qc 2d 2h", // full house, kings over queens (two pairs on top of trips)
        "Ah 9h 7h 4h 2h Kc Kd", // flush beats the pair of kings with it
        "6c 7d 8h 9s Tc Ac Ad", // straight
        "Ac 2d 3h 4s 5c Kd Kh", // the wheel, lowest straight
        "Qh Qd Qc 9s 7c 3d 2h", // three of a kind
        "Jh Jd 4c 4s Ac 8d 2h", // two pair, ace kicker
        "Jh Jd 4c 4s Kc 8d 2h", // two pair, king kicker
        "Th Td Ac Ks 8c 6d 2h", // a pair
        "Ah Kd Jc 9s 7c 5d 3h", // high card
    };
    for (size_t i = 0; i + 1 < std::size(ladder); ++i) {
        if (i == 2)
            continue; // the two full houses are compared on their own below
        EXPECT_GT(DevTable::handRank(cards(ladder[i])), DevTable::handRank(cards(ladder[i + 1])))
            << ladder[i] << " vs " << ladder[i + 1];
    }
    EXPECT_LT(DevTable::handRank(cards(ladder[2])), DevTable::handRank(cards(ladder[3])));
    // Equal hands tie, whatever the cards that do not play.
    EXPECT_EQ(DevTable::handRank(cards("Ah Kd Qc Js 9c 3d 2h")), DevTable::handRank(cards("As Kc Qd Jh 9s 4c 2d")));
}

TEST(DevTableScript, ScriptedHandsKeepTheEventNumbersInSequenceAndTheChipsOnTheTable)
{
    DevTableSetup setup;
    setup.tableID = 7;
    setup.seats = 6;
    setup.bots = { { 0, "a", 4000 }, { 2, "b", 9000 }, { 3, "c", 600 }, { 5, "d", 20000 } };
    setup.seed = 42;

    int hands = 0;
    int last = -1;
    int lastId = -1;
    int breaks = 0;
    int awards = 0;
    qint64 atStart = -1;
    int mismatches = 0;
    DevTable* table = nullptr;
    DevTable t(setup, { QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("U") }, { 0, 0, 0, 20 },
               [&](int, const QByteArray& payload) {
                   felt::WireReader in(payload);
                   const qint32 id = in.readInt();
                   lastId = id;
                   // Not numbered: the snapshot, the hand numbers and the dealer's street lines.
                   if (id == felt::Move::s_sync || id == felt::Move::s_handNumbers
                       || id == felt::Move::s_dealerChatMessage_dealFlop || id == felt::Move::s_dealerChatMessage_dealTurn
                       || id == felt::Move::s_dealerChatMessage_dealRiver)
                       return;
                   const qint32 n = in.readInt();
                   if (last >= 0 && n != last + 1)
                       ++breaks;
                   last = n;
                   if (id == felt::Move::s_awardPot)
                       ++awards;
                   qint64 sum = 0;
                   for (qint64 c : table->chipsBySeat())
                       sum += std::max<qint64>(0, c);
                   if (id == felt::Move::s_startNewHand)
                       atStart = sum;
                   if (id == felt::Move::s_endHand) {
                       ++hands;
                       if (sum != atStart)
                           ++mismatches;
                   }
               });
    table = &t;
    t.watch(1);
    QElapsedTimer clock;
    clock.start();
    while (hands < 60 && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_GE(hands, 60) << "stuck after message " << lastId << ", event " << last;
    t.close();
    EXPECT_EQ(breaks, 0);
    EXPECT_GE(awards, hands);
    // Broke players buy in again between hands, so each hand ends with the chips it started with.
    EXPECT_EQ(mismatches, 0);
}

TEST(DevTableTourney, APersonWhoTimesOutIsFoldedForUntilHeIsBackAndKeepsHisSeatWhenHeLooksAway)
{
    using felt::GameConstants;
    DevTableSetup setup;
    setup.gameTypeID = GameConstants::SIT_N_GO_HOLDEM_NO_LIMIT;
    setup.gameTourneyID = 5;
    setup.tableID = 501;
    setup.seats = 6;
    setup.smallBlind = 10;
    setup.bigBlind = 20;
    QList<QByteArray> sent; // to the person's connection
    DevTable t(setup, { QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("U") }, { 2, 2, 10, 1 },
               [&](int, const QByteArray& payload) { sent.append(payload); });
    int hisHands = 0;
    t.onHandEnd = [&] { ++hisHands; };
    for (int seat : { 0, 2, 4 })
        t.seatEntrant(seat, QStringLiteral("bot%1").arg(seat), 5000, 0);
    t.seatEntrant(3, QStringLiteral("U"), 5000, 1001);
    const auto count = [&](qint32 id, qint32 seat = -1) {
        int n = 0;
        for (const QByteArray& p : sent) {
            felt::WireReader in(p);
            if (in.readInt() != id)
                continue;
            if (seat >= 0) {
                for (int i = 0; i < (id == felt::Move::s_seatTurn ? 4 : 3); ++i)
                    in.readInt();
                if (in.readInt() != seat)
                    continue;
            }
            ++n;
        }
        return n;
    };
    // The table plays on its own; nobody watches and the person's hands are folded for him.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hisHands >= 3; }, 20000));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(t.seatOfPlayer(1001), 3);
    t.attach(1, 1001);
    ASSERT_TRUE(QTest::qWaitFor([&] { return count(felt::Move::s_playerOptions) > 0; }, 20000));
    // He lets the clock run out: he is told so, and his next turns are played for him.
    ASSERT_TRUE(QTest::qWaitFor([&] { return count(felt::Move::s_t_timeoutSoFolding_showImBack, 3) == 1; }, 20000));
    const int prompts = count(felt::Move::s_playerOptions);
    const int turns = count(felt::Move::s_seatTurn, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return count(felt::Move::s_seatTurn, 3) >= turns + 2; }, 20000));
    EXPECT_EQ(count(felt::Move::s_playerOptions), prompts);
    t.imBack(1, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return count(felt::Move::s_playerOptions) > prompts; }, 20000));
    EXPECT_EQ(count(felt::Move::s_t_timeoutSoFolding_showImBack, 3), 1);
    // Looking away keeps his seat; a buy-in or a ring game's leave changes nothing here.
    t.leave(1);
    EXPECT_FALSE(t.isWatchedBy(1));
    EXPECT_EQ(t.seatOfPlayer(1001), 3);
    t.requestSeat(2, 1);
    t.addChips(2, 1, 4000);
    EXPECT_EQ(t.seatedCount(), 4);
    t.close();
}

// Beside the play: a watcher's chat line reaches the table as an observer's,
// the last hands are kept written out for the hand history, and the lobby's
// long press gets the players seated.
TEST(DevTableScript, ChatHandHistoriesAndTheLongPressDetail)
{
    DevTableSetup setup;
    setup.tableID = 8;
    setup.name = QStringLiteral("Elm 1/2");
    setup.bots = { { 0, "a", 4000 }, { 3, "b", 9000 } };
    QList<QByteArray> sent;
    DevTable t(setup, { QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("U") }, { 0, 0, 0, 20 },
               [&](int, const QByteArray& payload) { sent.append(payload); });
    const auto ids = [&] {
        QList<qint32> out;
        for (const QByteArray& p : sent)
            out.append(felt::WireReader(p).readInt());
        return out;
    };
    t.watch(1);
    QElapsedTimer clock;
    clock.start();
    while ((t.history().isEmpty() || t.history().last().number < 25) && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_EQ(t.history().size(), 20) << "the last twenty hands are kept";
    const DevTable::HandRecord& hand = t.history()[10];
    EXPECT_TRUE(hand.text.startsWith(QStringLiteral("Hand #%1 at Elm 1/2").arg(hand.number))) << hand.text.toStdString();
    EXPECT_TRUE(hand.text.contains(QStringLiteral(" wins "))) << hand.text.toStdString();
    EXPECT_LE(hand.started, hand.finished);
    EXPECT_TRUE(hand.cards.isEmpty()) << "only scripted players sat";

    sent.clear();
    t.chat(1, QStringLiteral("U"), QStringLiteral("nice hand"));
    ASSERT_EQ(ids(), QList<qint32> { felt::Move::s_observerChatMessage });
    felt::WireReader line(sent.last());
    line.readInt();
    line.readInt(); // the event number
    line.readInt();
    line.readInt();
    line.readInt();
    EXPECT_EQ(line.readString(), "U");
    EXPECT_EQ(line.readString(), "nice hand");

    t.close();
    sent.clear();
    t.sendHandHistory(1, hand.number);
    ASSERT_EQ(ids(), QList<qint32> { felt::Move::s_handHistory });
    felt::WireReader in(felt::Worker::uncompress(sent.last()));
    EXPECT_EQ(in.readInt(), setup.gameTypeID);
    in.readInt();
    EXPECT_EQ(in.readInt(), 8);
    EXPECT_TRUE(in.readBool());
    EXPECT_EQ(in.readDouble(), hand.number);
    EXPECT_EQ(in.readDouble(), t.history()[11].number) << "the next";
    EXPECT_EQ(in.readDouble(), t.history()[9].number) << "the previous";
    EXPECT_EQ(in.readString(), hand.text);

    felt::WireReader press(felt::Worker::uncompress(t.longPressPayload()));
    EXPECT_EQ(press.readInt(), setup.gameTypeID);
    EXPECT_EQ(press.readInt(), 8);
}

} // namespace
