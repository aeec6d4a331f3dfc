// The resynchronisation request a break in the event numbers sends, seen by a
// scripted game server over loopback TCP.
#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "controllers/FastPokerTableController.h"
#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "support/LoopbackClient.h"
#include "support/ScriptedGameServer.h"

#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace felt;
using felt::test::connectGreeted;
using felt::test::intAt;
using felt::test::PayloadBuilder;
using felt::test::ScriptedGameServer;

namespace {

class ResyncLoopback : public ::testing::Test {
protected:
    void SetUp() override
    {
        TableControllerFactory::clear();
        ASSERT_TRUE(server.listen());
        connection = connectGreeted(server, 7);
        ASSERT_TRUE(connection);
    }
    void TearDown() override
    {
        TableControllerFactory::clear();
        ServerConnectionManager::reset();
    }

    ScriptedGameServer server;
    ServerConnection* connection = nullptr;
};

// A seat-money message with the given event number.
QByteArray seatMoney(qint32 eventNumber, qint32 tableID, qint32 tourneyID = -1)
{
    return PayloadBuilder(Move::s_seatMoney).i32(eventNumber).i32(GameConstants::FAST_HOLDEM_LIMIT).i32(tourneyID)
        .i32(tableID).i32(0).money(5).payload();
}

// A compressed snapshot of an empty six-seat table.
QByteArray emptySnapshot(qint32 eventNumber, qint32 tableID, qint32 tourneyID = -1)
{
    PayloadBuilder p(Move::s_sync);
    p.i32(eventNumber).i32(GameConstants::FAST_HOLDEM_LIMIT).i32(tourneyID).i32(tableID).f64(1).f64(0);
    p.i32(-1).i32(-1).i32(-1).i32(-1).i32(-1).i32(-1).i32(-1).i32(-1).i32(-1);
    p.money(0).money(0).money(0).i32(0).i32(-1).i32(0).boolean(false).f64(0).i32(-1);
    return p.compressedPayload();
}

TEST_F(ResyncLoopback, ABurstBehindAGapSendsOneCSyncUntilTheSnapshotComes)
{
    auto table = std::make_shared<TableController>(server.addressKey(), 1, -1, GameConstants::FAST_HOLDEM_LIMIT, -1,
                                                   42, 6, 2);
    auto probe = std::make_shared<TableController>(server.addressKey(), 1, -1, GameConstants::FAST_HOLDEM_LIMIT, -1,
                                                   43, 6, 2);
    TableControllerFactory::addController(table);
    TableControllerFactory::addController(probe);
    const TableModel& m = *table->getTableModel();
    // 2,000 table messages after a gap, in one stream.
    QByteArray burst;
    for (qint32 n = 5; n < 2005; ++n)
        burst += test::frameOfPayload(seatMoney(n, 42));
    // A gap at another table behind the burst: its request comes after the burst is handled.
    burst += test::frameOfPayload(seatMoney(9, 43));
    server.sendRaw(0, burst);
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.messages(Move::c_sync).size() >= 2; }, 5000));
    const auto syncs = server.messages(Move::c_sync);
    ASSERT_EQ(syncs.size(), 2);
    EXPECT_EQ(intAt(syncs[1].payload, 3), 43);
    const QByteArray sync = syncs[0].payload;
    ASSERT_EQ(sync.size(), 20);
    EXPECT_EQ(intAt(sync, 0), 15); // c_sync
    EXPECT_EQ(intAt(sync, 1), GameConstants::FAST_HOLDEM_LIMIT);
    EXPECT_EQ(intAt(sync, 2), -1);
    EXPECT_EQ(intAt(sync, 3), 42);
    EXPECT_EQ(intAt(sync, 4), 7); // the connection's player id
    EXPECT_DOUBLE_EQ(m.seats[0]->money, 0) << "every message behind the gap is dropped";

    // The snapshot answers; the next message applies, and a new gap asks again.
    server.sendPayload(0, emptySnapshot(3000, 42));
    server.sendPayload(0, seatMoney(3001, 42));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.seats[0]->money == 5; }, 5000));
    EXPECT_TRUE(m.isTableSyncedYet);
    server.sendPayload(0, seatMoney(3005, 42));
    server.sendPayload(0, seatMoney(3006, 42));
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.messages(Move::c_sync).size() == 3; }, 5000));
    EXPECT_EQ(intAt(server.messages(Move::c_sync)[2].payload, 3), 42);
}

TEST_F(ResyncLoopback, NothingIsSentForATableOfAnUnknownServer)
{
    auto table = std::make_shared<TableController>("127.0.0.1:1", 1, -1, 1, -1, 42, 6, 2);
    EXPECT_FALSE(table->eventNumberStuff(1, -1, 42, 5));
    table->leave();
    // A table of the connected server follows, so the frames above would have arrived first.
    auto own = std::make_shared<TableController>(server.addressKey(), 1, -1, 1, -1, 43, 6, 2);
    own->leave();
    ASSERT_TRUE(server.waitForMessage(Move::c_ringGame_leaveTable));
    EXPECT_TRUE(server.messages(Move::c_sync).isEmpty());
    ASSERT_EQ(server.messages(Move::c_ringGame_leaveTable).size(), 1);
    EXPECT_EQ(intAt(server.messages(Move::c_ringGame_leaveTable)[0].payload, 3), 43);
}

// A fast-fold pool moves the hero to table 18 while the snapshot asked for
// table 17 has not come: the new table's first gap asks for its own snapshot
// at once. The control: the old table's snapshot answered before the move.
TEST_F(ResyncLoopback, APoolsNewTableAsksForItsSnapshotWhateverTheOldTableAwaited)
{
    constexpr qint32 POOL = 77;
    const auto openTablePlay = [](qint32 tableID) {
        return PayloadBuilder(Move::s_fastPoker_openTablePlay).i32(1).i32(-1).i32(GameConstants::FAST_HOLDEM_LIMIT)
            .i32(POOL).i32(tableID).i32(6).i32(2).i32(2).str("Rush Hold'em").str("Marisolkoba").str("a.png")
            .f64(500000).payload();
    };
    const auto syncsFor = [this](qint32 tableID) {
        int n = 0;
        for (const auto& f : server.messages(Move::c_sync))
            n += intAt(f.payload, 2) == POOL && intAt(f.payload, 3) == tableID ? 1 : 0;
        return n;
    };
    for (const bool answeredBeforeMove : { true, false }) {
        SCOPED_TRACE(answeredBeforeMove ? "old table answered" : "old table's snapshot still awaited");
        TableControllerFactory::clear();
        server.clearFrames();
        server.sendPayload(0, openTablePlay(17));
        server.sendPayload(0, seatMoney(5, 17, POOL)); // a gap
        ASSERT_TRUE(QTest::qWaitFor([&] { return syncsFor(17) == 1; }, 5000));
        const auto pool = std::dynamic_pointer_cast<FastPokerTableController>(
            TableControllerFactory::getController(GameConstants::FAST_HOLDEM_LIMIT, POOL, -1));
        ASSERT_TRUE(pool);
        if (answeredBeforeMove) {
            server.sendPayload(0, emptySnapshot(40, 17, POOL));
            ASSERT_TRUE(QTest::qWaitFor([&] { return pool->getTableModel()->isTableSyncedYet; }, 5000));
        }
        // The hand ends; the pool seats the hero at table 18, whose first message
        // applies and whose next one reveals a gap.
        server.sendPayload(0, PayloadBuilder(Move::s_fastPoker_initTransitionOut).i32(GameConstants::FAST_HOLDEM_LIMIT)
            .i32(POOL).payload());
        server.sendPayload(0, openTablePlay(18));
        server.sendPayload(0, seatMoney(1, 18, POOL));
        server.sendPayload(0, seatMoney(3, 18, POOL));
        ASSERT_TRUE(QTest::qWaitFor([&] { return syncsFor(18) == 1; }, 2000)) << "no request for the new table";
        EXPECT_EQ(pool->getTableID(), 18);
        EXPECT_DOUBLE_EQ(pool->getTableModel()->seats[0]->money, 5) << "the new table's first message applied";
        EXPECT_EQ(syncsFor(17), 1);
    }
}

} // namespace
