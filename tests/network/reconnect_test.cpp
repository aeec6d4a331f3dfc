// Game servers that refuse, stay silent or trickle their greeting, over loopback
// TCP on the manual clock: nothing is torn down, each server is tried again after
// a growing pause, and only a few attempts run at once.
#include "constants/Move.h"
#include "events/ConnectionEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "network/Backoff.h"
#include "network/GameServerNetwork.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "network/Timing.h"
#include "platform/ApplicationState.h"
#include "support/ScriptedGameServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTest>

#include <memory>
#include <vector>

using namespace felt;
using felt::test::PayloadBuilder;
using felt::test::ScriptedGameServer;

namespace {

const QString VERSION = QStringLiteral("1.0");

QByteArray greeting()
{
    return PayloadBuilder(Move::s_connected).i32(3).str("salt-one").str("salt-two").str(VERSION).frame();
}

// A loopback port that nothing listens on.
quint16 deadPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

TEST(Backoff, DoublesToTheCapShortenedByJitterAndResets)
{
    struct Case {
        double random;
        QList<int> pauses;
    };
    const Case cases[] = {
        { 0.0, { 2000, 4000, 8000, 16000, 32000, 60000, 60000 } },
        { 0.5, { 1800, 3600, 7200, 14400, 28800, 54000, 54000 } },
        { 1.0, { 1600, 3200, 6400, 12800, 25600, 48000, 48000 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.random);
        Backoff::setRandom([&c] { return c.random; });
        Backoff b(60000);
        QList<int> got;
        for (int i = 0; i < c.pauses.size(); ++i)
            got << b.nextDelayMs(2000);
        EXPECT_EQ(got, c.pauses);
        b.reset();
        EXPECT_EQ(b.nextDelayMs(3000), int(3000 * (1 - 0.2 * c.random)));
    }
    // Many failures never overflow.
    Backoff::setRandom([] { return 0.0; });
    Backoff b(60000);
    for (int i = 0; i < 1000; ++i)
        b.nextDelayMs(2000);
    EXPECT_EQ(b.nextDelayMs(2000), 60000);
    Backoff::setRandom({});
}

class Reconnect : public ::testing::Test {
protected:
    void SetUp() override
    {
        Timing::setSource(&timing);
        Backoff::setRandom([] { return 0.0; });
        LocalPlayer::reset();
        GameServerNetwork::reset();
        ApplicationState::instance().setActive(true);
        listener.bind(ConnectionEventDispatcher::DISCONNECTED_FROM_A_GAME_SERVER,
            [this](const EventPayload&) { ++disconnects; });
        listener.bind(ConnectionEventDispatcher::CONNECTED_TO_A_GAME_SERVER,
            [this](const EventPayload&) { ++connects; });
        ConnectionEventDispatcher::addListener(&listener);
    }
    void TearDown() override
    {
        ConnectionEventDispatcher::removeListener(&listener);
        ServerConnectionManager::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GameServerNetwork::reset();
        Backoff::setRandom({});
        Timing::setSource(nullptr);
    }

    ServerConnection* connect(const QString& key, qint32 id = 1)
    {
        GameServerNetwork::GameServers.append(GameServer { id, QStringLiteral("s%1").arg(id), key, GameServer::RUNNING });
        ServerConnectionManager::createConnection(key, QStringLiteral("s%1").arg(id), 4, VERSION);
        return ServerConnectionManager::getConnection(key);
    }

    // After a failure: no attempt for ms - 1, then one starts.
    ::testing::AssertionResult pausesFor(ServerConnection* c, int ms)
    {
        if (!QTest::qWaitFor([c] { return c->isRetryPending(); }, 5000))
            return ::testing::AssertionFailure() << "no retry was scheduled";
        timing.advance(ms - 1);
        if (c->isAttemptInFlight())
            return ::testing::AssertionFailure() << "tried again before " << ms << " ms";
        timing.advance(1);
        if (!c->isAttemptInFlight())
            return ::testing::AssertionFailure() << "not tried again at " << ms << " ms";
        return ::testing::AssertionSuccess();
    }

    ManualTiming timing;
    EventListener listener;
    int disconnects = 0;
    int connects = 0;
};

TEST_F(Reconnect, ARefusingServerIsRetriedWithGrowingPausesAndASuccessResetsThem)
{
    const quint16 port = deadPort();
    const QString key = QStringLiteral("127.0.0.1:%1").arg(port);
    ServerConnection* c = connect(key);
    ASSERT_TRUE(c);
    for (int pause : { 2000, 4000, 8000, 16000, 32000, 60000, 60000 })
        ASSERT_TRUE(pausesFor(c, pause)) << pause;
    EXPECT_EQ(disconnects, 0) << "a server that never greeted was never lost";
    EXPECT_EQ(ServerConnectionManager::getConnection(key), c);

    // The server comes back: the next attempt greets, and the pauses start again.
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->isRetryPending(); }, 5000));
    auto server = std::make_unique<ScriptedGameServer>();
    ASSERT_TRUE(server->listen(port));
    server->setAutoReply([s = server.get()](int id, const ScriptedGameServer::Frame& f) {
        if (f.welcome)
            s->sendRaw(id, greeting());
    });
    timing.advance(60000);
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->isConnected; }, 5000));
    EXPECT_EQ(connects, 1);
    ServerConnectionManager::closeAllConnections(false); // what the shell's teardown does
    server.reset();
    ServerConnection* again = connect(key);
    EXPECT_TRUE(pausesFor(again, 2000));
}

TEST_F(Reconnect, AServerThatNeverCompletesItsGreetingIsClosedAtTheDeadlineAndRetried)
{
    enum Kind { ConnectTimeout, Silent, Trickled, Junk };
    for (Kind kind : { ConnectTimeout, Silent, Trickled, Junk }) {
        SCOPED_TRACE(int(kind));
        ScriptedGameServer server;
        ASSERT_TRUE(server.listen());
        ServerConnection* c = connect(server.addressKey());
        ASSERT_TRUE(c);
        if (kind == ConnectTimeout) {
            // Before the socket can report anything.
            timing.advance(5000);
            EXPECT_TRUE(c->isRetryPending());
        } else {
            ASSERT_TRUE(server.waitForFrames(1)); // the welcome
            ASSERT_TRUE(c->isAwaitingGreeting());
            const QByteArray bytes = greeting();
            for (int second = 0; second < ServerConnection::GREETING_TIMEOUT_MS / 1000 - 1; ++second) {
                if (kind == Trickled)
                    server.sendRaw(0, bytes.mid(second, 1)); // a byte a second
                else if (kind == Junk)
                    server.sendRaw(0, QByteArray(4096, 'x'));
                QTest::qWait(5);
                timing.advance(1000);
            }
            EXPECT_TRUE(c->isAwaitingGreeting());
            EXPECT_FALSE(c->isConnected);
            timing.advance(1000);
            EXPECT_FALSE(c->isAwaitingGreeting());
            EXPECT_TRUE(server.waitForDisconnected(0)) << "the connection is closed";
        }
        EXPECT_FALSE(c->isConnected);
        EXPECT_EQ(disconnects, 0);
        // Counted as a failed server: tried again after the first pause.
        ASSERT_TRUE(pausesFor(c, 2000));
        if (kind != ConnectTimeout) {
            EXPECT_TRUE(server.waitForConnections(2));
        }
        ServerConnectionManager::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GameServerNetwork::GameServers.clear();
    }
}

TEST_F(Reconnect, OnlyAFewAttemptsRunAtOnceAndTheRestTakeTheirTurn)
{
    const int total = ServerConnectionManager::MAX_ATTEMPTS_AT_ONCE + 4;
    std::vector<std::unique_ptr<ScriptedGameServer>> servers;
    for (int i = 0; i < total; ++i) {
        servers.push_back(std::make_unique<ScriptedGameServer>());
        ASSERT_TRUE(servers.back()->listen());
        connect(servers.back()->addressKey(), i + 1);
    }
    const auto accepted = [&servers] {
        int n = 0;
        for (const auto& s : servers)
            n += s->connectionCount();
        return n;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return accepted() == ServerConnectionManager::MAX_ATTEMPTS_AT_ONCE; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(accepted(), ServerConnectionManager::MAX_ATTEMPTS_AT_ONCE);
    EXPECT_EQ(ServerConnectionManager::attemptsInFlight(), ServerConnectionManager::MAX_ATTEMPTS_AT_ONCE);
    EXPECT_EQ(ServerConnectionManager::queuedConnections(), 4);
    // Nobody greets: the first ones give up at the deadline and the queued ones start.
    timing.advance(ServerConnection::GREETING_TIMEOUT_MS);
    ASSERT_TRUE(QTest::qWaitFor([&] { return accepted() == total; }, 5000));
    EXPECT_EQ(ServerConnectionManager::queuedConnections(), 0);
    EXPECT_LE(ServerConnectionManager::attemptsInFlight(), ServerConnectionManager::MAX_ATTEMPTS_AT_ONCE);
    // A queued connection is not started twice by a list read again meanwhile.
    for (const auto& s : servers)
        ServerConnectionManager::createConnection(s->addressKey(), "again", 4, VERSION);
    EXPECT_LE(ServerConnectionManager::attemptsInFlight(), ServerConnectionManager::MAX_ATTEMPTS_AT_ONCE);
    EXPECT_EQ(disconnects, 0);
}

} // namespace
