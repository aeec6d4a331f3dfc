// Game servers that refuse, stay silent, trickle their greeting or fail soon
// after it, over loopback TCP on the manual clock: each server is tried again
// after a growing pause, and only a few attempts run at once.
#include "constants/Move.h"
#include "events/ConnectionEventDispatcher.h"
#include "models/LocalPlayer.h"
#include "network/Backoff.h"
#include "network/Nio.h"
#include "network/GameServerNetwork.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "network/Timing.h"
#include "platform/ApplicationState.h"
#include "support/BlackHolePort.h"
#include "support/ScriptedGameServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTest>

#include <memory>
#include <vector>

using namespace felt;
using felt::test::BlackHolePort;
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

    // What the shell does with a lost server: everything closed (a test then
    // connects again, as the start over does).
    struct Shell {
        Shell()
        {
            listener.bind(ConnectionEventDispatcher::DISCONNECTED_FROM_A_GAME_SERVER,
                [](const EventPayload&) { ServerConnectionManager::closeAllConnections(false); });
            ConnectionEventDispatcher::addListener(&listener);
        }
        ~Shell() { ConnectionEventDispatcher::removeListener(&listener); }
        EventListener listener;
    };

    // Drops the server's newest connection; once the client has lost it, it
    // connects again as its start over does. Null when it wasn't lost.
    ServerConnection* dropAndStartOver(ScriptedGameServer& server, const QString& key)
    {
        const int before = disconnects;
        server.drop(server.connectionCount() - 1);
        if (!QTest::qWaitFor([&] { return disconnects == before + 1; }, 5000))
            return nullptr;
        ServerConnectionManager::createConnection(key, QStringLiteral("s1"), 4, VERSION);
        return ServerConnectionManager::getConnection(key);
    }

    // Greets, answers pings and logs in; with *sendsLobby, a lobby list follows the login.
    static void serveSessions(ScriptedGameServer& s, const bool* sendsLobby)
    {
        s.setAutoReply([&s, sendsLobby](int c, const ScriptedGameServer::Frame& f) {
            if (f.welcome) {
                s.sendRaw(c, greeting());
            } else if (f.messageId() == Move::c_ping) {
                s.sendPayload(c, PayloadBuilder(Move::s_ping).payload());
            } else if (f.messageId() == Move::c_login) {
                s.sendPayload(c, PayloadBuilder(Move::s_loggedIn).i32(3).str("Marisolkoba").payload());
                if (*sendsLobby)
                    s.sendPayload(c, PayloadBuilder(Move::s_pushRingGameTableList).i32(1).i32(-1).i32(0).compressedPayload());
            }
        });
    }

    ManualTiming timing;
    EventListener listener;
    int disconnects = 0;
    int connects = 0;
};

TEST_F(Reconnect, ARefusingServerIsRetriedWithGrowingPausesAndASessionThatLastsResetsThem)
{
    const quint16 port = deadPort();
    const QString key = QStringLiteral("127.0.0.1:%1").arg(port);
    ServerConnection* c = connect(key);
    ASSERT_TRUE(c);
    for (int pause : { 2000, 4000, 8000, 16000, 32000, 60000, 60000 })
        ASSERT_TRUE(pausesFor(c, pause)) << pause;
    EXPECT_EQ(disconnects, 0) << "a server that never greeted was never lost";
    EXPECT_EQ(ServerConnectionManager::getConnection(key), c);

    // The server comes back: the next attempt greets, and once its session has
    // lasted the pauses start again.
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->isRetryPending(); }, 5000));
    auto server = std::make_unique<ScriptedGameServer>();
    ASSERT_TRUE(server->listen(port));
    server->setAutoReply([s = server.get()](int id, const ScriptedGameServer::Frame& f) {
        if (f.welcome)
            s->sendRaw(id, greeting());
        else if (f.messageId() == Move::c_ping)
            s->sendPayload(id, PayloadBuilder(Move::s_ping).payload());
    });
    timing.advance(60000);
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->isConnected; }, 5000));
    EXPECT_EQ(connects, 1);
    for (int ms = 0; ms < ServerConnectionManager::SESSION_STEADY_MS; ms += ServerConnection::PING_INTERVAL_MS) {
        timing.advance(ServerConnection::PING_INTERVAL_MS);
        ASSERT_TRUE(QTest::qWaitFor([c] { return c->pingReplyReceived; }, 5000));
    }
    ASSERT_TRUE(c->isSteady);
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

TEST_F(Reconnect, EveryServerIsTriedAtOnceAndOnlyAFewRetriesRunAtATime)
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
    // Every first attempt starts at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return accepted() == total; }, 5000));
    EXPECT_EQ(ServerConnectionManager::queuedConnections(), 0);
    // Nobody greets: each gives up at the deadline, and when the pauses are
    // over only a few retries run at a time, the others waiting their turn.
    timing.advance(ServerConnection::GREETING_TIMEOUT_MS);
    timing.advance(ServerConnectionManager::RETRY_FIRST_MS);
    ASSERT_TRUE(QTest::qWaitFor([&] { return accepted() == total + ServerConnectionManager::MAX_ATTEMPTS_AT_ONCE; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(accepted(), total + ServerConnectionManager::MAX_ATTEMPTS_AT_ONCE);
    EXPECT_EQ(ServerConnectionManager::attemptsInFlight(), ServerConnectionManager::MAX_ATTEMPTS_AT_ONCE);
    EXPECT_EQ(ServerConnectionManager::queuedConnections(), 4);
    timing.advance(ServerConnection::GREETING_TIMEOUT_MS);
    ASSERT_TRUE(QTest::qWaitFor([&] { return accepted() == 2 * total; }, 5000));
    EXPECT_EQ(ServerConnectionManager::queuedConnections(), 0);
    EXPECT_LE(ServerConnectionManager::attemptsInFlight(), ServerConnectionManager::MAX_ATTEMPTS_AT_ONCE);
    // A queued connection is not started twice by a list read again meanwhile.
    for (const auto& s : servers)
        ServerConnectionManager::createConnection(s->addressKey(), "again", 4, VERSION);
    EXPECT_LE(ServerConnectionManager::attemptsInFlight(), ServerConnectionManager::MAX_ATTEMPTS_AT_ONCE);
    EXPECT_EQ(disconnects, 0);
}

TEST_F(Reconnect, AServerLostSoonAfterItsGreetingKeepsBackingOffUntilASessionLasts)
{
    ScriptedGameServer server;
    ASSERT_TRUE(server.listen());
    server.setAutoReply([&server](int c, const ScriptedGameServer::Frame& f) {
        if (f.welcome)
            server.sendRaw(c, greeting());
        else if (f.messageId() == Move::c_ping)
            server.sendPayload(c, PayloadBuilder(Move::s_ping).payload());
    });
    Shell shell;
    const QString key = server.addressKey();
    ServerConnection* c = connect(key);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->isConnected; }, 5000));

    // Each session ends right after its greeting: the next attempt waits longer.
    int lost = 0;
    const auto loseAndStartOver = [&] {
        ++lost;
        return (c = dropAndStartOver(server, key)) != nullptr;
    };
    for (int pause : { 2000, 4000, 8000, 16000 }) {
        SCOPED_TRACE(pause);
        ASSERT_TRUE(loseAndStartOver());
        EXPECT_EQ(ServerConnectionManager::lossesThisOutage(), lost) << "one outage";
        ASSERT_TRUE(pausesFor(c, pause));
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->isConnected; }, 5000));
    }

    // A session that lasts a minute, its pings answered, ends the outage: lost
    // after that, the server is tried again at once, and the pauses start over.
    for (int ms = 0; ms < ServerConnectionManager::SESSION_STEADY_MS; ms += ServerConnection::PING_INTERVAL_MS) {
        timing.advance(ServerConnection::PING_INTERVAL_MS);
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->pingReplyReceived; }, 5000));
    }
    EXPECT_TRUE(c->isConnected);
    EXPECT_EQ(ServerConnectionManager::lossesThisOutage(), 0);
    ASSERT_TRUE(loseAndStartOver());
    EXPECT_EQ(ServerConnectionManager::lossesThisOutage(), 1) << "a new outage";
    EXPECT_TRUE(c->isAttemptInFlight());
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->isConnected; }, 5000));
    ASSERT_TRUE(loseAndStartOver());
    EXPECT_TRUE(pausesFor(c, 2000));
}

// A session works once its login is answered and a lobby list came: losing it
// then is an ordinary cut, however short the session was, and the server is
// tried again at once; while such a cut lasts the pauses stay a few seconds.
TEST_F(Reconnect, ACutOfASessionThatLoggedInAndGotItsLobbyIsTriedAgainAtOnce)
{
    auto server = std::make_unique<ScriptedGameServer>();
    ASSERT_TRUE(server->listen());
    const quint16 port = server->port();
    const QString key = server->addressKey();
    bool sendsLobby = false;
    const auto serve = [&sendsLobby](ScriptedGameServer* s) { serveSessions(*s, &sendsLobby); };
    serve(server.get());
    Shell shell;
    ServerConnection* c = connect(key);
    // Logs in, gets the lobby (or not), plays 30 s with its pings answered.
    const auto play = [&](bool expectWorking) {
        if (!QTest::qWaitFor([&] { return c->isConnected; }, 5000))
            return ::testing::AssertionFailure() << "not connected";
        ServerConnectionManager::loginAllConnections(QStringLiteral("alice"), QStringLiteral("s3cret"));
        if (!QTest::qWaitFor([&] { return c->isLoggedIn; }, 5000))
            return ::testing::AssertionFailure() << "not logged in";
        QTest::qWait(20);
        for (int ms = 0; ms < 30000; ms += ServerConnection::PING_INTERVAL_MS) {
            timing.advance(ServerConnection::PING_INTERVAL_MS);
            if (!QTest::qWaitFor([&] { return c->pingReplyReceived; }, 5000))
                return ::testing::AssertionFailure() << "ping unanswered";
        }
        if (c->isSteady != expectWorking)
            return ::testing::AssertionFailure() << "working: " << c->isSteady;
        return ::testing::AssertionSuccess();
    };
    int lost = 0;
    const auto cutAndStartOver = [&] {
        ++lost;
        return (c = dropAndStartOver(*server, key)) != nullptr;
    };

    // A session whose login is answered but that gets no lobby doesn't count as
    // working: cut at 30 s, its server waits out its first pause.
    ASSERT_TRUE(play(false));
    ASSERT_TRUE(cutAndStartOver());
    EXPECT_FALSE(c->isAttemptInFlight());
    ASSERT_TRUE(pausesFor(c, 2000));

    // Three cuts at 30 s of sessions that got their lobby: each time the server
    // is tried again at once, with no time passing on the clock.
    sendsLobby = true;
    for (int cut = 1; cut <= 3; ++cut) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(play(true));
        ASSERT_TRUE(cutAndStartOver());
        EXPECT_TRUE(c->isAttemptInFlight()) << "tried again at once";
        EXPECT_EQ(ServerConnectionManager::lossesThisOutage(), 1) << "each cut is an outage of its own";
    }

    // The fourth cut takes the server away for 8 s: it is reached within 5 s of
    // being back.
    ASSERT_TRUE(play(true));
    server->drop(server->connectionCount() - 1);
    server.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return disconnects == lost + 1; }, 5000));
    ++lost;
    ServerConnectionManager::createConnection(key, QStringLiteral("s1"), 4, VERSION);
    c = ServerConnectionManager::getConnection(key);
    ASSERT_TRUE(c);
    qint64 down = 0;
    for (; down < 8000; down += 100) {
        QTest::qWait(2); // a refused attempt fails on the socket's own time
        timing.advance(100);
    }
    server = std::make_unique<ScriptedGameServer>();
    ASSERT_TRUE(server->listen(port));
    serve(server.get());
    qint64 back = 0;
    while (!c->isConnected && back <= 10000) {
        if (QTest::qWaitFor([&] { return c->isConnected; }, 20))
            break;
        timing.advance(100);
        back += 100;
    }
    ASSERT_TRUE(c->isConnected);
    EXPECT_LE(back, 5000) << "reconnected " << back << " ms after the server was back";
}

// A server that drops every session right after its lobby reply: the first
// cuts are tried again at once, then the pauses grow again; one outage, one
// alert. A session that lasts ends the run of brief ones.
TEST_F(Reconnect, SessionsLostSoonAfterTheirLobbyReplyBringBackTheGrowingPause)
{
    ScriptedGameServer server;
    ASSERT_TRUE(server.listen());
    const bool sendsLobby = true;
    serveSessions(server, &sendsLobby);
    Shell shell;
    const QString key = server.addressKey();
    ServerConnection* c = connect(key);
    int lost = 0;
    // Logs in, gets its lobby, plays `ms` with its pings answered, is dropped; the client starts over.
    const auto sessionThenDrop = [&](int ms) {
        if (!QTest::qWaitFor([&] { return c->isConnected; }, 5000))
            return ::testing::AssertionFailure() << "not connected";
        ServerConnectionManager::loginAllConnections(QStringLiteral("alice"), QStringLiteral("s3cret"));
        if (!QTest::qWaitFor([&] { return c->isSteady; }, 5000))
            return ::testing::AssertionFailure() << "the session did not work";
        for (int t = 0; t < ms; t += ServerConnection::PING_INTERVAL_MS) {
            timing.advance(ServerConnection::PING_INTERVAL_MS);
            if (!QTest::qWaitFor([&] { return c->pingReplyReceived; }, 5000))
                return ::testing::AssertionFailure() << "ping unanswered";
        }
        ++lost;
        c = dropAndStartOver(server, key);
        return c ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "not lost and connected again";
    };
    for (int n = 1; n < ServerConnectionManager::BRIEF_SESSIONS_IN_A_ROW; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(sessionThenDrop(0));
        EXPECT_TRUE(c->isAttemptInFlight()) << "an ordinary cut: tried again at once";
    }
    for (int pause : { 2000, 4000, 8000, 16000, 32000, 60000 }) {
        SCOPED_TRACE(pause);
        ASSERT_TRUE(sessionThenDrop(0));
        ASSERT_TRUE(pausesFor(c, pause));
    }
    EXPECT_EQ(ServerConnectionManager::lossesThisOutage(), lost) << "one outage";

    // A session of 30 s lasts: its loss is a new outage's first cut, tried again at once.
    ASSERT_TRUE(sessionThenDrop(30000));
    EXPECT_EQ(ServerConnectionManager::lossesThisOutage(), 1);
    EXPECT_TRUE(c->isAttemptInFlight());
    ASSERT_TRUE(sessionThenDrop(0));
    EXPECT_TRUE(c->isAttemptInFlight());
}

TEST_F(Reconnect, AWorkingServerBehindTwentySilentEntriesConnectsAtOnce)
{
    // Twenty entries whose connections never come up, then a working server.
    std::vector<std::unique_ptr<BlackHolePort>> holes;
    for (int i = 0; i < 20; ++i) {
        holes.push_back(std::make_unique<BlackHolePort>());
        connect(holes.back()->addressKey(), i + 1);
    }
    ScriptedGameServer good;
    ASSERT_TRUE(good.listen());
    good.setAutoReply([&good](int c, const ScriptedGameServer::Frame& f) {
        if (f.welcome)
            good.sendRaw(c, greeting());
    });
    ServerConnection* working = connect(good.addressKey(), 21);
    // Its first attempt doesn't wait for the silent ones: it connects with no
    // time passing on the clock.
    EXPECT_TRUE(working->isAttemptInFlight());
    ASSERT_TRUE(QTest::qWaitFor([&] { return working->isConnected; }, 5000));
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(disconnects, 0);
}

} // namespace
