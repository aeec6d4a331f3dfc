// The resynchronisation request a break in the event numbers sends, seen by a
// scripted game server over loopback TCP.
#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "support/ScriptedGameServer.h"

#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace felt;
using felt::test::PayloadBuilder;
using felt::test::ScriptedGameServer;

namespace {

qint32 intAt(const QByteArray& payload, int index)
{
    return qFromBigEndian<qint32>(payload.constData() + 4 * index);
}

class ResyncLoopback : public ::testing::Test {
protected:
    void SetUp() override
    {
        TableControllerFactory::clear();
        ASSERT_TRUE(server.listen());
        connection = new ServerConnection(server.addressKey(), "test", ServerConnection::LOGIN_TYPE_MOBILE_DEV, "1.0");
        ServerConnectionManager::add(connection);
        connection->connect();
        ASSERT_TRUE(server.waitForConnections(1));
        server.sendPayload(0, PayloadBuilder(Move::s_connected).i32(7).str("s1").str("s2").str("1.0").payload());
        ASSERT_TRUE(QTest::qWaitFor([this] { return connection->isConnected; }, 5000));
    }
    void TearDown() override
    {
        TableControllerFactory::clear();
        ServerConnectionManager::reset();
    }

    ScriptedGameServer server;
    ServerConnection* connection = nullptr;
};

TEST_F(ResyncLoopback, EachOutOfOrderMessageSendsCSyncOnTheTablesOwnConnection)
{
    auto table = std::make_shared<TableController>(server.addressKey(), 1, -1, GameConstants::FAST_HOLDEM_LIMIT, -1,
                                                   42, 6, 2);
    TableControllerFactory::addController(table);
    EXPECT_TRUE(table->eventNumberStuff(GameConstants::FAST_HOLDEM_LIMIT, -1, 42, 1));
    EXPECT_FALSE(table->eventNumberStuff(GameConstants::FAST_HOLDEM_LIMIT, -1, 42, 3));
    EXPECT_FALSE(table->eventNumberStuff(GameConstants::FAST_HOLDEM_LIMIT, -1, 42, 4));

    ASSERT_TRUE(QTest::qWaitFor([this] { return server.messages(Move::c_sync).size() == 2; }, 5000));
    for (const auto& frame : server.messages(Move::c_sync)) {
        ASSERT_EQ(frame.payload.size(), 20);
        EXPECT_EQ(intAt(frame.payload, 0), 15); // c_sync
        EXPECT_EQ(intAt(frame.payload, 1), GameConstants::FAST_HOLDEM_LIMIT);
        EXPECT_EQ(intAt(frame.payload, 2), -1);
        EXPECT_EQ(intAt(frame.payload, 3), 42);
        EXPECT_EQ(intAt(frame.payload, 4), 7); // the connection's player id
    }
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

} // namespace
