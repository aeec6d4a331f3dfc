// One hand end to end over loopback TCP: the scripted server sends a snapshot, the
// hero's cards as digests, blinds, moves, a gap that the client repairs with a
// resynchronisation, the pot award and the next hand; the hero's move goes back.
#include "decode/TableWireFixture.h"
#include "support/LoopbackClient.h"

#include "Loc.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnectionManager.h"

#include <QTest>
#include <QtEndian>

#include <cstring>

using namespace felt;
using namespace felt::test;

namespace {

// Reads eight bytes in network order and reinterprets their bit pattern as a double; the memcpy
// avoids an aliasing cast. The offset counts bytes, unlike the word index that intAt takes, and
// nothing checks it, so the caller must make sure the payload reaches at + 8.
double doubleAt(const QByteArray& payload, qsizetype at)
{
    const quint64 bits = qFromBigEndian<quint64>(payload.constData() + at);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// A two-seat snapshot: the hero at seat 0, an opponent at seat 1.
QByteArray snapshot(qint32 eventNumber, qint32 tableID, double heroMoney, double pot)
{
    // The fields are positional, so adding, dropping or resizing one shifts everything after it.
    // Amounts are in hundredths, as in the other ring table messages here: 10000 is 100.00.
    PayloadBuilder p(Move::s_sync);
    p.i32(eventNumber).i32(RING).i32(-1).i32(tableID).f64(2).f64(1).i32(1).i32(0).i32(1).i32(0);
    p.i32(-1).i32(-1).i32(-1).i32(-1).i32(-1).f64(pot).f64(0).f64(0);
    p.i32(2).i32(0);
    // An empty pot is written as a count of 0 with no amount behind it; otherwise one amount
    // follows the count.
    if (pot > 0)
        p.i32(1).f64(pot);
    else
        p.i32(0);
    p.boolean(false).f64(0).i32(-1);
    p.i32(0).str("alice").f64(heroMoney).f64(0).i32(0).i32(-2).i32(-2).i32(-2).i32(-2).i32(0).i32(0).i32(0);
    for (int i = 0; i < 8; ++i)
        p.boolean(i == 0);
    p.i32(1).str("bob").f64(10000).f64(0).i32(0).i32(-2).i32(-2).i32(-2).i32(-2).i32(0).i32(0).i32(0);
    for (int i = 0; i < 8; ++i)
        p.boolean(i == 0);
    return p.compressedPayload();
}

// The recorded calls contain the expected ones in this order.
::testing::AssertionResult inOrder(const QStringList& calls, const QStringList& expected)
{
    // Searching resumes just past the last match, so a name expected twice needs two separate
    // calls: for calls A B A and expected A A, the matches are at 0 and 2. Unexpected calls in
    // between are skipped, so this can't show that a call never happened.
    qsizetype at = 0;
    for (const QString& e : expected) {
        at = calls.indexOf(e, at);
        if (at < 0)
            return ::testing::AssertionFailure() << "missing or out of order: " << e.toStdString() << "\nin: "
                                                 << calls.join(" ").toStdString();
        ++at;
    }
    return ::testing::AssertionSuccess();
}

class ScriptedHand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The factory and LocalPlayer are static state shared between tests, hence the clearing
        // here and in TearDown. The username has to equal the name at seat 0 of the snapshot.
        TableControllerFactory::clear();
        LocalPlayer::username = QStringLiteral("alice");
        LocalPlayer::password = QStringLiteral("s3cret");
        ASSERT_TRUE(server.listen());
        // The 7 is the player ID that the move and resync requests are later expected to carry.
        connection = connectGreeted(server, 7);
        ASSERT_TRUE(connection);
    }
    void TearDown() override
    {
        // Runs before the fixture's members are destroyed, so the view still exists while the
        // factory is cleared.
        TableControllerFactory::clear();
        ServerConnectionManager::reset();
        LocalPlayer::reset();
    }
    bool waitForCall(const QString& call)
    {
        return QTest::qWaitFor([&] { return view.calls.contains(call); }, 5000);
    }

    ScriptedGameServer server;
    // Set by SetUp, and not deleted by the fixture.
    ServerConnection* connection = nullptr;
    RecordingTableView view;
};

} // namespace

TEST_F(ScriptedHand, AHandPlaysThroughAndAGapIsRepairedByASnapshot)
{
    auto t = std::make_shared<TableController>(server.addressKey(), 1, -1, RING, -1, 42, 2, 2);
    TableControllerFactory::addController(t);
    t->setTableView(&view);
    // A reference, not a copy, so the polling lambdas below see each change as messages are
    // handled.
    const TableModel& m = *t->getTableModel();

    // The view request is answered by the snapshot.
    MessageDispatcher::viewTable(connection->nio, connection->playerID, RING, -1, 42);
    ASSERT_TRUE(server.waitForMessage(Move::c_viewTable));
    // Event number 10 sets the baseline: the next numbered message must be 11.
    server.sendPayload(0, snapshot(10, 42, 10000, 0));

    PayloadBuilder cards = table(Move::s_dealPreflopYourCards, RING, -1, 42);
    cards.i32(0).i32(2);
    digests(cards, {12, 25, 0, 0}, 31);
    // Only messages built with numbered() take an event number, and these run 11 to 16 without a
    // hole. Chat, cards and options come from table() and use none. The amounts add up: blinds of
    // 50 and 100 leave 9950 and 9900 and make a pot of 150.
    const QList<QByteArray> hand = {
        numbered(Move::s_startNewHand, 11, RING, -1, 42).payload(),
        numbered(Move::s_assignDB, 12, RING, -1, 42).i32(0).payload(),
        table(Move::s_dealerChatMessage_postSB, RING, -1, 42).str("alice").payload(),
        numbered(Move::s_betMove, 13, RING, -1, 42).i32(0).f64(50).f64(9950).f64(0).f64(50).f64(50)
            .i32(Move::s_betMove_postSB).i32(0).payload(),
        numbered(Move::s_betMove, 14, RING, -1, 42).i32(1).f64(100).f64(9900).f64(0).f64(150).f64(100)
            .i32(Move::s_betMove_postBB).i32(0).payload(),
        cards.payload(),
        numbered(Move::s_dealPreflop, 15, RING, -1, 42).i32(2).i32(2).i32(0).i32(1).payload(),
        numbered(Move::s_seatTurn, 16, RING, -1, 42).i32(0).payload(),
        table(Move::s_playerOptions, RING, -1, 42).i32(0).boolean(true).boolean(false).boolean(false).f64(50).f64(0)
            .f64(0).boolean(true).f64(200).f64(9950).i32(15).f64(100).boolean(true).f64(30000).payload(),
    };
    for (const QByteArray& p : hand)
        server.sendPayload(0, p);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.seats[0]->card2 == 25; }, 5000));
    // The options are the last message sent, so the plain checks after this wait rely on the
    // earlier ones having been applied.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.moveOptions.canCall; }, 5000));
    EXPECT_EQ(m.seats[0]->card1, 12);
    EXPECT_DOUBLE_EQ(m.seats[1]->chips, 1);
    EXPECT_DOUBLE_EQ(m.pot, 1.5);

    // The hero raises to 2.50: hundredths on a ring table.
    MessageDispatcher::doMove(connection->nio, RING, -1, 42, m.heroSeat, GameConstants::move_RAISE, 2.5,
                              connection->playerID);
    ASSERT_TRUE(server.waitForMessage(Move::c_doMove));
    const QByteArray move = server.messages(Move::c_doMove)[0].payload;
    // Seven 4-byte integers fill bytes 0 to 27 and the 8-byte amount starts at 28, giving 36. This
    // must be fatal, since the reads below don't check bounds.
    ASSERT_EQ(move.size(), 36);
    EXPECT_EQ(QList<qint32>({intAt(move, 1), intAt(move, 2), intAt(move, 3), intAt(move, 4), intAt(move, 5), intAt(move, 6)}),
              QList<qint32>({RING, -1, 42, 7, 0, GameConstants::move_RAISE}));
    EXPECT_EQ(doubleAt(move, 28), 250);

    // The server's broadcast of the move, then a message lost in between (18 never comes).
    server.sendPayload(0, numbered(Move::s_betMove, 17, RING, -1, 42).i32(0).f64(250).f64(9750).f64(0).f64(350)
                              .f64(250).i32(Move::s_betMove_raise).i32(0).payload());
    server.sendPayload(0, numbered(Move::s_dealFlop, 19, RING, -1, 42).i32(1).i32(2).i32(3).payload());
    ASSERT_TRUE(server.waitForMessage(Move::c_sync));
    const QByteArray sync = server.messages(Move::c_sync)[0].payload;
    EXPECT_EQ(QList<qint32>({intAt(sync, 0), intAt(sync, 1), intAt(sync, 2), intAt(sync, 3), intAt(sync, 4)}),
              QList<qint32>({Move::c_sync, RING, -1, 42, 7}));
    // The flop numbered 19 arrived after 17, so it must trigger the request without being applied.
    EXPECT_EQ(m.flopCard1, -1);
    EXPECT_FALSE(m.isTableSyncedYet);

    // The snapshot repairs the table; the hand goes on from its number.
    server.sendPayload(0, snapshot(30, 42, 9750, 500));
    server.sendPayload(0, numbered(Move::s_awardPot, 31, RING, -1, 42).i32(0).i32(0).f64(500).f64(10250).payload());
    server.sendPayload(0, numbered(Move::s_endHand, 32, RING, -1, 42).payload());
    server.sendPayload(0, numbered(Move::s_startNewHand, 33, RING, -1, 42).payload());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.eventNumber == 33; }, 5000)) << m.eventNumber;
    EXPECT_TRUE(m.isTableSyncedYet);
    EXPECT_DOUBLE_EQ(m.seats[0]->money, 10250.0 / 100);
    // One gap leads to exactly one request; a second would mean that the snapshot's number was not
    // taken over.
    EXPECT_EQ(server.messages(Move::c_sync).size(), 1);

    // The second renderView must come after the hero's turn, which ties it to the repairing
    // snapshot rather than the first one. The pot of 500 reaches the view as 5.
    EXPECT_TRUE(inOrder(view.calls, {"renderView", "game_startNewHand", "game_assignDB(0)",
                                     "chat_dealer(" + LocArg("dealerChatMessage_postSB", {"alice"}) + ")",
                                     "cards_dealPreflop", "seat_turn(0)", "renderView", "chips_awardPot(0,5,0)",
                                     "game_endHand", "game_startNewHand"}));
}
