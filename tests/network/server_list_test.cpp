#include "events/ConnectionEventDispatcher.h"
#include "network/GameServerNetwork.h"
#include "network/Timing.h"
#include "support/ServerListServer.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cmath>

using namespace felt;
using felt::test::ServerListServer;

namespace {

class ServerListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameServerNetwork::reset();
        listener.bindSimple(ConnectionEventDispatcher::GAME_SERVER_LIST_LOADED, [this] { events.append("loaded"); });
        listener.bindSimple(ConnectionEventDispatcher::ERROR_LOADING_GAME_SERVER_LIST, [this] { events.append("error"); });
        ConnectionEventDispatcher::addListener(&listener);
        ASSERT_TRUE(server.listen());
    }
    void TearDown() override
    {
        ConnectionEventDispatcher::removeListener(&listener);
        GameServerNetwork::reset();
        Timing::setSource(nullptr);
    }
    bool load()
    {
        const qsizetype before = events.size();
        GameServerNetwork::loadGameServerNetwork(server.listUrl());
        return QTest::qWaitFor([&] { return events.size() > before; }, 5000);
    }

    ServerListServer server;
    EventListener listener;
    QStringList events;
};

} // namespace

TEST_F(ServerListTest, AddressKeys)
{
    EXPECT_EQ(GameServerNetwork::create_IP_Port("10.0.0.5", "900"), "10.0.0.5:900");
    EXPECT_EQ(GameServerNetwork::parse_IP_Port("10.0.0.5:900"), std::make_pair(QString("10.0.0.5"), QString("900")));
    EXPECT_EQ(GameServerNetwork::create_IP_Port("[2001:db8::1]", "900"), "[2001:db8::1]900");
    EXPECT_EQ(GameServerNetwork::parse_IP_Port("[2001:db8::1]900"), std::make_pair(QString("[2001:db8::1]"), QString("900")));
    EXPECT_EQ(GameServerNetwork::parse_IP_Port("host"), std::make_pair(QString("host"), QString()));
}

TEST_F(ServerListTest, LoadsTheListWithNocache)
{
    ManualTiming timing(1'700'000'000'123);
    Timing::setSource(&timing);
    server.setJson(ServerListServer::networkJson(true,
        { { 1, "one", "10.0.0.5", 900, "RUNNING" }, { 2, "two", "[::1]", QStringLiteral("901"), "SHUTTING_DOWN" },
            { 3, "three", "h", 1, "DOWN" } }));
    ASSERT_TRUE(load());
    EXPECT_EQ(events, QStringList { "loaded" });
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].nocache, "1700000000123");
    EXPECT_TRUE(GameServerNetwork::isAcceptingConnections);
    ASSERT_EQ(GameServerNetwork::GameServers.size(), 3);
    EXPECT_EQ(GameServerNetwork::GameServers[0].IP_Port, "10.0.0.5:900");
    EXPECT_EQ(GameServerNetwork::GameServers[1].IP_Port, "[::1]901");
    EXPECT_TRUE(GameServerNetwork::getGameServer("10.0.0.5:900")->isRunning());
    EXPECT_FALSE(GameServerNetwork::getGameServer("[::1]901")->isRunning());
    EXPECT_FALSE(GameServerNetwork::getGameServer("[::1]901")->isDown());
    EXPECT_TRUE(GameServerNetwork::getGameServer("h:1")->isDown());
    EXPECT_EQ(GameServerNetwork::getGameServer("nope:1"), nullptr);
    EXPECT_TRUE(GameServerNetwork::connectionMessage.isNull());
    EXPECT_TRUE(std::isnan(GameServerNetwork::maintenanceFinishedDateTimeMS));

    // A second load a millisecond later asks with another nocache value.
    timing.advance(1);
    ASSERT_TRUE(load());
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[1].nocache, "1700000000124");

    EXPECT_TRUE(GameServerNetwork::setStateOfServer(1, 0));
    EXPECT_TRUE(GameServerNetwork::GameServers[0].isDown());
    GameServerNetwork::clear();
    EXPECT_TRUE(GameServerNetwork::GameServers.isEmpty());
    EXPECT_TRUE(GameServerNetwork::isAcceptingConnections);
}

TEST_F(ServerListTest, ServiceWideValues)
{
    struct Case {
        QByteArray json;
        bool accepting;
    };
    const QList<Case> cases = {
        { R"({"GameServerNetwork":{"isAcceptingConnections":"1"},"GameServers":[]})", true },
        { R"({"GameServerNetwork":{"isAcceptingConnections":true},"GameServers":[]})", true },
        { R"({"GameServerNetwork":{"isAcceptingConnections":0},"GameServers":[]})", false },
        { R"({"GameServerNetwork":{"isAcceptingConnections":2},"GameServers":[]})", false },
        { R"({"GameServerNetwork":{},"GameServers":[]})", false },
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(GameServerNetwork::parseJSONStringFromServer(QString::fromUtf8(c.json)));
        EXPECT_EQ(GameServerNetwork::isAcceptingConnections, c.accepting) << c.json.constData();
    }
    ASSERT_TRUE(GameServerNetwork::parseJSONStringFromServer(
        R"({"GameServerNetwork":{"isAcceptingConnections":0,"downForMaintenanceMessage":"back soon","connectionMessage":"",)"
        R"("maintenanceFinishedDateTime":"noon","maintenanceFinishedDateTimeMS":"1700000000000"},"GameServers":[]})"));
    EXPECT_EQ(GameServerNetwork::downForMaintenanceMessage, "back soon");
    EXPECT_TRUE(GameServerNetwork::connectionMessage.isEmpty());
    EXPECT_EQ(GameServerNetwork::maintenanceFinishedDateTime, "noon");
    EXPECT_EQ(GameServerNetwork::maintenanceFinishedDateTimeMS, 1700000000000.0);
}

TEST_F(ServerListTest, FailuresRaiseTheErrorEvent)
{
    server.setJson(ServerListServer::networkJson(true, { { 1, "one", "10.0.0.5", 900, "RUNNING" } }));
    ASSERT_TRUE(load());
    ASSERT_EQ(GameServerNetwork::GameServers.size(), 1);

    for (const QByteArray& body : { QByteArray("<html>oops</html>"), QByteArray(R"({"GameServerNetwork":{}})") }) {
        server.setJson(body);
        ASSERT_TRUE(load());
        EXPECT_EQ(events.last(), "error");
        EXPECT_TRUE(GameServerNetwork::GameServers.isEmpty());
        EXPECT_TRUE(GameServerNetwork::isAcceptingConnections); // kept from the last good load
    }
    server.setJson(ServerListServer::networkJson(true, {}));
    server.setStatus(500);
    ASSERT_TRUE(load());
    EXPECT_EQ(events.last(), "error");
}

TEST_F(ServerListTest, OnlyLoopbackMayUsePlainHttp)
{
    GameServerNetwork::loadGameServerNetwork(QStringLiteral("http://192.0.2.1:1/list"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return events.contains("error"); }, 5000));
}
