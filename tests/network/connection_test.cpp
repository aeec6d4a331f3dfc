/*
 * Runs the client's connection layer against scripted game servers over real loopback sockets and
 * checks what goes over the wire and which events come out. The fixture swaps in a manual clock
 * and in-memory storage and records dispatched events; its helpers bring a connection either to
 * the sent welcome or to the completed greeting, and each test goes on from there. Two kinds of
 * time are mixed: ping and retry timers move when a test advances the clock, while socket traffic
 * needs the event loop to run. So a test waits for a message to arrive before it advances the
 * clock past a timer that depends on it. The closing tests drive the transport alone, with a plain
 * counting listener.
 */
#include "constants/Move.h"
#include "events/ConnectionEventDispatcher.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/ConnectedPlayersResponse.h"
#include "events/responses/LoggedInResponse.h"
#include "events/responses/LoggedOutResponse.h"
#include "models/LocalPlayer.h"
#include "models/LoggedInRememberModel.h"
#include "network/Backoff.h"
#include "network/GameServerNetwork.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "network/Timing.h"
#include "platform/ApplicationState.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SecretStore.h"
#include "support/Bytes.h"
#include "support/ScriptedGameServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTcpServer>
#include <QTest>
#include <QtEndian>

#include <memory>

using namespace felt;
using felt::test::PayloadBuilder;
using felt::test::ScriptedGameServer;

namespace {

const QString VERSION = QStringLiteral("1.0");

qint32 intAt(const QByteArray& b, qsizetype at)
{
    // There is no bounds check: the caller must know that four bytes exist at this offset. Offset
    // 0 holds the message id, so the first field of a message is at 4.
    return qFromBigEndian<qint32>(b.constData() + at);
}

QString textAt(const QByteArray& b, qsizetype at)
{
    // A string is a four-byte big-endian length followed by that many UTF-8 bytes. With the length
    // at 8, the text starts at 12, and a 40-character digest ends just before offset 52.
    return QString::fromUtf8(b.mid(at + 4, intAt(b, at)));
}

// Builds the server's answer to the welcome. The version defaults to the one the client is created
// with, so a test has to pass another one to provoke a mismatch.
QByteArray connectedPayload(qint32 playerID, const QString& s1, const QString& s2, const QString& version = VERSION)
{
    return PayloadBuilder(Move::s_connected).i32(playerID).str(s1).str(s2).str(version).payload();
}

class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The manual clock goes in before any connection exists, so that the timers a test creates
        // run on it.
        Timing::setSource(&timing);
        LocalPlayer::reset();
        LocalPlayer::setStorage(&plain, &secrets);
        GameServerNetwork::reset();
        ApplicationState::instance().setActive(true);
        for (const QString& e : allEvents())
            listener.bind(e, [this, e](const EventPayload& p) {
                // The two lists grow together: payloads[i] belongs to events[i]. A test that
                // clears one and then reads the other by index must clear both.
                events.append(e);
                payloads.append(p);
            });
        ConnectionEventDispatcher::addListener(&listener);
    }

    void TearDown() override
    {
        // The listener goes first, so that whatever the resets below dispatch is not recorded.
        ConnectionEventDispatcher::removeListener(&listener);
        ServerConnectionManager::reset();
        // Objects given to deleteLater are normally freed by a running event loop. None runs here,
        // so the deferred deletes are delivered by hand, while the clock and the stores they may
        // use still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GameServerNetwork::reset();
        LocalPlayer::reset();
        // The clock is a member of the fixture and dies with it, so the global pointer to it must
        // be taken back.
        Timing::setSource(nullptr);
    }

    // An event missing from this list is not recorded, so a check that no events came covers just
    // these names.
    static QStringList allEvents()
    {
        using C = ConnectionEventDispatcher;
        return { C::GAME_SERVER_LIST_LOADED, C::ERROR_LOADING_GAME_SERVER_LIST, C::DISCONNECTED_FROM_A_GAME_SERVER,
            C::CONNECTED_TO_A_GAME_SERVER, C::LOGGED_IN, C::LOGGED_OUT, C::LOGIN_FAILED, C::LOGIN_REQUIRED,
            C::REFRESH_GAME_SERVER_LIST, C::VERSION_UPDATE_REQUIRED };
    }

    // A server, listed with the given state, and the client's connection to it.
    struct Link {
        std::unique_ptr<ScriptedGameServer> server;
        QString key;
        int socket = 0;
        // Looks the connection up anew at each call. Once the manager has dropped it the result is
        // null, so a test that expects a drop must not dereference it afterwards.
        ServerConnection* connection() const { return ServerConnectionManager::getConnection(key); }
    };

    // Stops at the point where the welcome has reached the server and no reply was sent. Tests
    // that need a special reply, or none, start from here.
    Link link(const QString& state = GameServer::RUNNING, qint32 id = 1)
    {
        Link l;
        l.server = std::make_unique<ScriptedGameServer>();
        // EXPECT is used because googletest's ASSERT macros return without a value and so do not
        // compile in a function that returns one. A failure here is reported, but the test runs
        // on.
        EXPECT_TRUE(l.server->listen());
        l.key = l.server->addressKey();
        // The listed server and the connection share the same address key. The entry is added
        // before the connection is created, so the connection finds its server's state in the
        // list.
        GameServerNetwork::GameServers.append(GameServer { id, QStringLiteral("server %1").arg(id), l.key, state });
        ServerConnectionManager::createConnection(l.key, QStringLiteral("server %1").arg(id), 4, VERSION);
        EXPECT_TRUE(l.server->waitForConnections(1));
        EXPECT_TRUE(l.server->waitForFrames(1)); // the welcome
        return l;
    }

    // Links and completes the welcome.
    Link greeted(qint32 playerID, const QString& s1 = "s1", const QString& s2 = "s2", const QString& state = GameServer::RUNNING,
        qint32 id = 1)
    {
        Link l = link(state, id);
        l.server->sendPayload(0, connectedPayload(playerID, s1, s2));
        // The lookup may give null, so it is tested before the flag is read.
        EXPECT_TRUE(QTest::qWaitFor([&] { return l.connection() && l.connection()->isConnected; }));
        return l;
    }

    static int count(const ScriptedGameServer& s, qint32 id) { return int(s.messages(id).size()); }
    int countEvents(const QString& e) const { return int(events.count(e)); }

    // Lets socket notices in flight arrive.
    static void settle(int ms = 50) { QTest::qWait(ms); }

    // Moves by calls to advance and not by itself. Delays in the sockets therefore do not shift
    // ping times or measured round trips.
    ManualTiming timing;
    MemoryKeyValueStore plain;
    MemorySecretStore secrets;
    EventListener listener;
    QStringList events;
    QList<EventPayload> payloads;
};

} // namespace

TEST_F(ConnectionTest, WelcomeFirstThenPingEveryFiveSeconds)
{
    Link l = link();
    const auto first = l.server->frames().first();
    EXPECT_TRUE(first.welcome);
    EXPECT_FALSE(l.connection()->isConnected);
    // Pings belong to a greeted connection; until the server's reply comes, the welcome is all
    // that was sent.
    EXPECT_EQ(count(*l.server, Move::c_ping), 0);

    l.server->sendPayload(0, connectedPayload(42, "a", "b"));
    ASSERT_TRUE(l.server->waitForMessage(Move::c_ping));
    // The ping carries the player id from the greeting, right after the four-byte message id.
    EXPECT_EQ(intAt(l.server->messages(Move::c_ping).first().payload, 4), 42);
    EXPECT_EQ(countEvents(ConnectionEventDispatcher::CONNECTED_TO_A_GAME_SERVER), 1);
    EXPECT_TRUE(LocalPlayer::isConnected);

    for (int tick = 1; tick <= 3; ++tick) {
        l.server->sendPayload(0, PayloadBuilder(Move::s_ping).payload());
        // The reply must be processed before the clock moves, or the next tick would find no reply
        // and count a strike.
        ASSERT_TRUE(QTest::qWaitFor([&] { return l.connection()->pingReplyReceived; }));
        timing.advance(4999);
        // Gives a ping sent too early the time to reach the server; without this wait the count
        // below could pass for the wrong reason. In the first round it is 1 after 4999 ms and 2
        // after 5000 ms.
        settle(10);
        EXPECT_EQ(count(*l.server, Move::c_ping), tick);
        timing.advance(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return count(*l.server, Move::c_ping) == tick + 1; }));
    }
    // The last ping is still unanswered, yet no strike is counted: the tick that sent it found the
    // reply to the one before.
    EXPECT_EQ(l.connection()->pingStrikes, 0);
}

TEST_F(ConnectionTest, FiveUnansweredPingsDropTheConnection)
{
    Link l = greeted(3);
    EXPECT_EQ(l.connection()->pingStrikes, 1); // the first ping already counts
    // Three more ticks without a reply: 1 + 3 = 4 strikes, one short of the limit.
    timing.advance(3 * 5000);
    EXPECT_TRUE(l.connection()->isConnected);
    EXPECT_EQ(l.connection()->pingStrikes, 4);
    // The fifth strike. This tick still sends its ping, the fifth in all, and then drops the
    // connection, which stays in the manager's list as a disconnected one.
    timing.advance(5000);
    ASSERT_TRUE(l.server->waitForMessage(Move::c_ping));
    EXPECT_TRUE(QTest::qWaitFor([&] { return count(*l.server, Move::c_ping) == 5; }));
    EXPECT_FALSE(l.connection()->isConnected);
    EXPECT_FALSE(l.connection()->isPingTimerActive());
    EXPECT_EQ(countEvents(ConnectionEventDispatcher::DISCONNECTED_FROM_A_GAME_SERVER), 1);
    // A ping timer left running would fire twelve more times in this minute, and show up as extra
    // pings or a second disconnect.
    timing.advance(60000);
    settle();
    EXPECT_EQ(count(*l.server, Move::c_ping), 5);
    EXPECT_EQ(countEvents(ConnectionEventDispatcher::DISCONNECTED_FROM_A_GAME_SERVER), 1);
}

TEST_F(ConnectionTest, PingScoreFromTheRoundTrip)
{
    struct Case {
        double ms;
        qint32 score;
    };
    // The score is 10 below 150 ms and falls by one at 150 ms and at each further 50 ms, down to 0
    // from 600 ms on. The cases sit on both sides of these edges: 199 gives 9, 200 gives 8.
    for (const Case c : { Case { 0, 10 }, { 149, 10 }, { 150, 9 }, { 199, 9 }, { 200, 8 }, { 599, 1 }, { 600, 0 }, { 5000, 0 } })
        EXPECT_EQ(ServerConnection::scoreForRoundTrip(c.ms), c.score) << c.ms;

    Link l = greeted(3);
    // The first ping went out with the greeting, so this makes its round trip exactly 250 ms,
    // however long the socket takes: 9 at 150, 8 at 200, 7 at 250.
    timing.advance(250);
    l.server->sendPayload(0, PayloadBuilder(Move::s_ping).payload());
    ASSERT_TRUE(QTest::qWaitFor([&] { return l.connection()->pingReplyReceived; }));
    EXPECT_EQ(l.connection()->pingScore, 7);
    EXPECT_EQ(l.connection()->pingStrikes, 0);
}

TEST_F(ConnectionTest, BackgroundTicksNeitherSendNorCount)
{
    Link l = greeted(3);
    l.server->sendPayload(0, PayloadBuilder(Move::s_ping).payload());
    ASSERT_TRUE(QTest::qWaitFor([&] { return l.connection()->pingReplyReceived; }));
    ApplicationState::instance().setActive(false);
    // Six ticks pass in the background. They send nothing and also leave the reply flag as it was,
    // which is why the first active tick below counts no strike.
    timing.advance(30000);
    settle();
    EXPECT_EQ(count(*l.server, Move::c_ping), 1);
    EXPECT_EQ(l.connection()->pingStrikes, 0);
    ApplicationState::instance().setActive(true);
    timing.advance(5000); // the reply flag is still set: no strike
    timing.advance(5000); // no reply since: one strike
    // One ping from the greeting and one from each of the two active ticks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return count(*l.server, Move::c_ping) == 3; }));
    EXPECT_EQ(l.connection()->pingStrikes, 1);
}

TEST_F(ConnectionTest, VersionMismatchClosesEveryConnection)
{
    Link a = greeted(1, "x", "y", GameServer::RUNNING, 1);
    Link b = link(GameServer::RUNNING, 2);
    const QString keyA = a.key, keyB = b.key;
    events.clear();
    payloads.clear();
    // The mismatching welcome reply and another frame in the same chunk.
    b.server->sendRaw(0, test::frameOfPayload(connectedPayload(2, "p", "q", "9.9"))
            + test::frameOfPayload(PayloadBuilder(Move::s_loginRequired).payload()));
    // The first connection is greeted and the second is not, but a wrong version from either ends
    // both.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ServerConnectionManager::getConnections().isEmpty(); }));
    settle();
    // The version event comes first, then one logout for each connection, the newest first. These
    // are raised although nobody had logged in. No LOGIN_REQUIRED appears: the frame behind the
    // mismatching reply is not handled once the connection is closed.
    EXPECT_EQ(events, (QStringList { "VERSION_UPDATE_REQUIRED", "LOGGED_OUT", "LOGGED_OUT" }));
    EXPECT_EQ(std::any_cast<QString>(payloads[0]), "9.9");
    // any_cast throws unless the type matches exactly, so the cast also checks that the payload is
    // a shared pointer to this response.
    const auto last = std::any_cast<std::shared_ptr<LoggedOutResponse>>(payloads[1]);
    const auto firstCreated = std::any_cast<std::shared_ptr<LoggedOutResponse>>(payloads[2]);
    EXPECT_EQ(last->IP_PORT, keyB);
    EXPECT_EQ(firstCreated->IP_PORT, keyA);
    EXPECT_EQ(firstCreated->logoutCodeID, 0);
    EXPECT_EQ(count(*b.server, Move::c_ping), 0);
    EXPECT_TRUE(a.server->waitForDisconnected(0));
    EXPECT_TRUE(b.server->waitForDisconnected(0));
    // Frees the closed connections while the scripted servers, local to this test, are still
    // alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ConnectionTest, LoginHashVectorAndOneLoginPerConnection)
{
    // SHA-1 of "s1" + "bob" + "s2" + SHA-1("abc").
    EXPECT_EQ(ServerConnection::loginHash("s1", "bob", "s2", "abc"), "d7aee72a93a399541e9fce2d47732d702dcf9510");
    // Empty salts: the user name and the password digest alone.
    EXPECT_EQ(ServerConnection::loginHash("", "bob", "", "abc"), "164ef6cf16eb77e7fadc516ed9151d705f72b3f3");

    Link a = greeted(11, "s1", "s2", GameServer::RUNNING, 1);
    Link b = greeted(22, "t1", "t2", GameServer::RUNNING, 2);
    // One call sends a login on each greeted connection, each hashed with the salts that its own
    // server sent.
    ServerConnectionManager::loginAllConnections("bob", "abc");
    ASSERT_TRUE(a.server->waitForMessage(Move::c_login));
    ASSERT_TRUE(b.server->waitForMessage(Move::c_login));
    const QByteArray la = a.server->messages(Move::c_login).first().payload;
    const QByteArray lb = b.server->messages(Move::c_login).first().payload;
    // The fields add up from the front: message id at 0, player id at 4, digest length at 8, 40
    // digest characters from 12, and the next number at 52.
    EXPECT_EQ(la.size(), 72);
    EXPECT_EQ(intAt(la, 4), 11);
    EXPECT_EQ(textAt(la, 8), "d7aee72a93a399541e9fce2d47732d702dcf9510");
    EXPECT_EQ(intAt(la, 52), 4);
    EXPECT_EQ(intAt(lb, 4), 22);
    EXPECT_EQ(textAt(lb, 8), ServerConnection::loginHash("t1", "bob", "t2", "abc"));
    // The user name goes into the digest and must not be readable in the message.
    EXPECT_FALSE(la.contains("bob"));

    a.server->sendPayload(0, PayloadBuilder(Move::s_loggedIn).i32(111).str("Bobby").payload());
    b.server->sendPayload(0, PayloadBuilder(Move::s_loggedIn).i32(222).str("Bobby").payload());
    ASSERT_TRUE(QTest::qWaitFor([&] { return countEvents(ConnectionEventDispatcher::LOGGED_IN) == 2; }));
    // The id from the login replaces the one from the greeting, 11; the logout further down has to
    // carry 111.
    EXPECT_EQ(a.connection()->playerID, 111);
    EXPECT_TRUE(LocalPlayer::isLoggedIn);
    EXPECT_EQ(LocalPlayer::nickname, "Bobby");
    // What the login dialog does on the logged-in event.
    LocalPlayer::username = "bob";
    // These are the credentials the client uses when it logs in a connection that is greeted
    // later.
    LocalPlayer::password = "abc";

    // Already logged in: no second login; a logout goes on each.
    ServerConnectionManager::loginAllConnections("bob", "abc");
    ServerConnectionManager::logOutAllConnections();
    ASSERT_TRUE(a.server->waitForMessage(Move::c_logout));
    ASSERT_TRUE(b.server->waitForMessage(Move::c_logout));
    // Messages on one socket arrive in order. The logout was sent after the repeated login call,
    // so once it is here a second login would have been counted too.
    EXPECT_EQ(count(*a.server, Move::c_login), 1);
    EXPECT_EQ(intAt(a.server->messages(Move::c_logout).first().payload, 4), 111);

    // A greeting while logged in logs the new connection in at once, before it is announced.
    Link c = link(GameServer::RUNNING, 3);
    events.clear();
    c.server->sendPayload(0, connectedPayload(33, "u1", "u2"));
    ASSERT_TRUE(c.server->waitForMessage(Move::c_login));
    // The logouts above were not answered, so the player still counts as logged in. The digest
    // takes the new server's salts and the stored name and password.
    EXPECT_EQ(textAt(c.server->messages(Move::c_login).first().payload, 8), ServerConnection::loginHash("u1", "bob", "u2", "abc"));
}

TEST_F(ConnectionTest, RememberMeReplayLogsEveryConnectionIn)
{
    LocalPlayer::rememberMe_username = "ann";
    LocalPlayer::rememberMe_password = "pw";
    LocalPlayer::rememberMe_isRemember = true;
    LocalPlayer::rememberMe_isKeepLoggedIn = true;
    LocalPlayer::rememberMe_create();
    // With the fields emptied, the name and password seen later can only have come out of the
    // stored record.
    LocalPlayer::rememberMe_username.clear();
    LocalPlayer::rememberMe_password.clear();

    Link a = greeted(1, "a1", "a2", GameServer::RUNNING, 1);
    ASSERT_TRUE(a.server->waitForMessage(Move::c_login));
    EXPECT_EQ(LocalPlayer::username, "ann");
    EXPECT_EQ(LocalPlayer::rememberMe_username, "ann");
    // A second server greets while the first login is still unanswered.
    Link b = greeted(2, "b1", "b2", GameServer::RUNNING, 2);
    ASSERT_TRUE(b.server->waitForMessage(Move::c_login));
    // The replay uses the second server's own salts and does not wait for the first server's
    // answer.
    EXPECT_EQ(textAt(b.server->messages(Move::c_login).first().payload, 8), ServerConnection::loginHash("b1", "ann", "b2", "pw"));
    settle();
    // The second greeting must not send the login again on the connection that already has one
    // under way.
    EXPECT_EQ(count(*a.server, Move::c_login), 1);

    a.server->sendPayload(0, PayloadBuilder(Move::s_loggedIn).i32(10).str("Ann").payload());
    b.server->sendPayload(0, PayloadBuilder(Move::s_loggedIn).i32(20).str("Ann").payload());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ServerConnectionManager::getLoggedInConnections().size() == 2; }));

    // A logout keeps the record but clears keep-logged-in.
    a.server->sendPayload(0, PayloadBuilder(Move::s_loggedOut).i32(10).i32(0).payload());
    ASSERT_TRUE(QTest::qWaitFor([&] { return countEvents(ConnectionEventDispatcher::LOGGED_OUT) == 1; }));
    ASSERT_TRUE(LocalPlayer::rememberMe_get());
    EXPECT_FALSE(LocalPlayer::rememberMe_get()->isKeepLoggedIn);
    EXPECT_EQ(LocalPlayer::rememberMe_get()->username, "ann");
}

TEST_F(ConnectionTest, ReplayNeverOverridesTheDialogsLogin)
{
    LocalPlayer::rememberMe_username = "stored";
    LocalPlayer::rememberMe_password = "old";
    LocalPlayer::rememberMe_isKeepLoggedIn = true;
    LocalPlayer::rememberMe_create();

    Link a = link(GameServer::RUNNING, 1);
    // No record yet when the first server greets (the player is at the login dialog).
    LocalPlayer::rememberMe_delete();
    // With the record gone, this greeting has nothing to replay, and the first login on this
    // connection is the dialog's.
    a.server->sendPayload(0, connectedPayload(1, "a1", "a2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.connection()->isConnected; }));
    ServerConnectionManager::loginAllConnections("chosen", "new");
    ASSERT_TRUE(a.server->waitForMessage(Move::c_login));
    // The dialog stored a record meanwhile; a later greeting must not replay it.
    LocalPlayer::rememberMe_username = "stored";
    LocalPlayer::rememberMe_password = "old";
    LocalPlayer::rememberMe_isKeepLoggedIn = true;
    LocalPlayer::rememberMe_create();
    Link b = greeted(2, "b1", "b2", GameServer::RUNNING, 2);
    ASSERT_TRUE(b.server->waitForMessage(Move::c_login));
    // The login under way decides: the second server gets the dialog's name and password, though
    // no server has confirmed them yet and the record holds others.
    EXPECT_EQ(textAt(b.server->messages(Move::c_login).first().payload, 8), ServerConnection::loginHash("b1", "chosen", "b2", "new"));
    settle();
    EXPECT_EQ(count(*a.server, Move::c_login), 1);
}

TEST_F(ConnectionTest, LoginFailedAndLoginRequired)
{
    Link a = greeted(1);
    ServerConnectionManager::loginAllConnections("bob", "abc");
    ASSERT_TRUE(a.server->waitForMessage(Move::c_login));
    LocalPlayer::rememberMe_username = "bob";
    LocalPlayer::rememberMe_isRemember = true;
    LocalPlayer::rememberMe_create();
    a.server->sendPayload(0, PayloadBuilder(Move::s_loginFailed).payload());
    ASSERT_TRUE(QTest::qWaitFor([&] { return countEvents(ConnectionEventDispatcher::LOGIN_FAILED) == 1; }));
    // A refused login deletes the remembered record, but keeps the connection open so that the
    // player can try again on it.
    EXPECT_FALSE(LocalPlayer::rememberMe_get());
    EXPECT_TRUE(a.connection()->isConnected);
    EXPECT_FALSE(a.connection()->isLoggedIn);

    ServerConnectionManager::loginAllConnections("bob", "abc");
    a.server->sendPayload(0, PayloadBuilder(Move::s_loggedIn).i32(5).str("B").payload());
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.connection()->isLoggedIn; }));
    a.server->sendPayload(0, PayloadBuilder(Move::s_loginRequired).payload());
    ASSERT_TRUE(QTest::qWaitFor([&] { return countEvents(ConnectionEventDispatcher::LOGIN_REQUIRED) == 1; }));
    // Clearing this flag lets the next login go out, as a connection that is logged in is skipped.
    EXPECT_FALSE(a.connection()->isLoggedIn);
    ServerConnectionManager::loginAllConnections("bob", "abc");
    // One login that was refused, one that was accepted and one after the server asked for it
    // again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return count(*a.server, Move::c_login) == 3; }));
}

// Protected storage answers late: the first attempt's socket came up, waited
// for it and was lost; the retry's socket is up when the answer comes. One
// welcome goes out, on the retry's socket, and the keep-logged-in record logs
// in once. The control: the answer comes before the retry connects.
TEST_F(ConnectionTest, TheWelcomeGoesOnceWhenAFailedAttemptsWaitEndsOnItsRetry)
{
    // A keychain that answers reads when told, as a slow one does.
    struct SlowStore : MemorySecretStore {
        // Holds one callback until the test calls it, which stands for the moment the storage
        // answers. A second read would replace the first.
        ReadCallback pending;
        void read(const QString&, ReadCallback done) override { pending = std::move(done); }
    };
    // Takes the chance out of the retry delay, so that one advance by RETRY_FIRST_MS reaches the
    // retry.
    Backoff::setRandom([] { return 0.0; });
    for (const bool answersAfterRetry : { false, true }) {
        SCOPED_TRACE(answersAfterRetry ? "answer after the retry connects" : "answer before the retry");
        events.clear();
        LocalPlayer::reset();
        SlowStore slow;
        LocalPlayer::setStorage(&plain, &slow);
        const QString record = LoggedInRememberModel("ann", "pw", true, true).toJson();
        // Starts the read that stays open. Until it is answered, connections hold their welcome
        // back.
        LocalPlayer::loadRememberMe();
        ScriptedGameServer server;
        ASSERT_TRUE(server.listen());
        // Each welcome is answered at once, so a welcome sent twice would also show up in the
        // counts of greetings and logins.
        server.setAutoReply([&server](int c, const ScriptedGameServer::Frame& f) {
            if (f.welcome)
                server.sendPayload(c, connectedPayload(7, "s1", "s2"));
        });
        GameServerNetwork::GameServers = { GameServer { 1, "one", server.addressKey(), GameServer::RUNNING } };
        ServerConnectionManager::createConnection(server.addressKey(), "one", 4, VERSION);
        ServerConnection* c = ServerConnectionManager::getConnection(server.addressKey());
        ASSERT_TRUE(c && server.waitForConnections(1));
        // The socket is up and the connection waits for storage. Dropping it now leaves that wait
        // behind for the retry to meet.
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->isAwaitingGreeting(); }));
        server.drop(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->isRetryPending(); }));
        if (!answersAfterRetry)
            slow.pending(SecretStore::Result::Ok, record);
        timing.advance(ServerConnectionManager::RETRY_FIRST_MS);
        ASSERT_TRUE(server.waitForConnections(2));
        // In the control round storage has already answered, so the retry may be greeted before
        // this looks; both states are accepted.
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->isAwaitingGreeting() || c->isConnected; }));
        if (answersAfterRetry)
            slow.pending(SecretStore::Result::Ok, record);
        ASSERT_TRUE(server.waitForMessage(Move::c_login));
        // Leaves time for a second welcome or login to arrive before they are counted.
        settle(100);
        int welcomes = 0;
        for (const auto& f : server.framesOf(1))
            welcomes += f.welcome ? 1 : 0;
        EXPECT_EQ(welcomes, 1);
        // The first socket was lost while storage was silent, so nothing may have been sent on it.
        EXPECT_TRUE(server.framesOf(0).isEmpty());
        EXPECT_EQ(countEvents(ConnectionEventDispatcher::CONNECTED_TO_A_GAME_SERVER), 1);
        EXPECT_EQ(count(server, Move::c_login), 1);
        // The connection goes before the server and the slow store, which are local to this round.
        ServerConnectionManager::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GameServerNetwork::reset();
        LocalPlayer::reset();
    }
    // The override is not part of the fixture and would carry over into later tests.
    Backoff::setRandom({});
}

TEST_F(ConnectionTest, EachFailureOfAGreetedConnectionEndsInOneDisconnect)
{
    // Failures before the greeting are only retried (reconnect_test).
    enum Kind { PeerClose, PeerDrop, Oversized };
    // The peer ends its side, the peer drops the socket, or it sends bytes the client refuses.
    // Each has to end in the same state.
    for (Kind kind : { PeerClose, PeerDrop, Oversized }) {
        SCOPED_TRACE(int(kind));
        events.clear();
        ScriptedGameServer server;
        ASSERT_TRUE(server.listen());
        const QString key = server.addressKey();
        GameServerNetwork::GameServers = { GameServer { 1, "one", key, GameServer::RUNNING } };
        ServerConnectionManager::createConnection(key, "one", 4, VERSION);
        ServerConnection* c = ServerConnectionManager::getConnection(key);
        ASSERT_TRUE(c);
        ASSERT_TRUE(server.waitForFrames(1));
        server.sendPayload(0, connectedPayload(1, "a", "b"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->isConnected; }));
        if (kind == PeerClose)
            server.halfClose(0);
        else if (kind == PeerDrop)
            server.drop(0);
        else
            server.sendRaw(0, test::hex("9C 01 00 00 01 9C 00 00"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return countEvents(ConnectionEventDispatcher::DISCONNECTED_FROM_A_GAME_SERVER) > 0; }));
        settle(100);
        // First real time, then manual time: a second disconnect could come from a late socket
        // notice or from a timer that was left running.
        timing.advance(20000);
        settle();
        EXPECT_EQ(countEvents(ConnectionEventDispatcher::DISCONNECTED_FROM_A_GAME_SERVER), 1);
        // The failed connection stays in the manager until the reset, so the raw pointer is still
        // valid here and must not be used after it.
        EXPECT_EQ(c->nio->state(), Nio::State::Failed);
        EXPECT_FALSE(c->isConnected);
        EXPECT_FALSE(c->isConnectingAttempting);
        EXPECT_FALSE(c->isRetryPending()) << "a lost session is the shell's business";
        // A write on the failed transport changes nothing more.
        ServerConnectionManager::loginAllConnections("x", "y");
        // The length is given because the bytes contain zeros, at the first of which a plain C
        // string would end.
        c->nio->writeData(QByteArray("\x9C\0\0\0\0\x9C", 6));
        settle(10);
        EXPECT_EQ(countEvents(ConnectionEventDispatcher::DISCONNECTED_FROM_A_GAME_SERVER), 1);
        ServerConnectionManager::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ConnectionTest, ClientCloseRaisesNothing)
{
    Link a = greeted(1);
    Link b = greeted(2, "s", "t", GameServer::RUNNING, 2);
    events.clear();
    ServerConnectionManager::closeAllConnections(false);
    // The list is empty on return; the servers notice the closed sockets a little later.
    EXPECT_TRUE(ServerConnectionManager::getConnections().isEmpty());
    EXPECT_TRUE(a.server->waitForDisconnected(0));
    EXPECT_TRUE(b.server->waitForDisconnected(0));
    timing.advance(60000);
    settle();
    // A close by the client raises neither a disconnect nor a logout, and no ping or retry follows
    // in the minute after it.
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ConnectionTest, ServerNotRunningIsDroppedSilentlyWithItsSocket)
{
    Link a = greeted(1, "a", "b", GameServer::SHUTTING_DOWN);
    // A QPointer turns null when its object is destroyed, so the last check proves that the
    // connection was freed and not merely taken off the list.
    QPointer<ServerConnection> c = a.connection();
    events.clear();
    // A server-down notice, with another frame behind it in the same chunk.
    a.server->sendRaw(0, test::frameOfPayload(PayloadBuilder(Move::s_pushGameServerState).i32(1).i32(0).payload())
            + test::frameOfPayload(PayloadBuilder(Move::s_loginRequired).payload()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ServerConnectionManager::getConnections().isEmpty(); }));
    EXPECT_TRUE(a.server->waitForDisconnected(0));
    settle();
    // Neither the drop nor the second frame of the chunk may raise an event; handling that frame
    // would have given LOGIN_REQUIRED.
    EXPECT_TRUE(events.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(c.isNull());
}

TEST_F(ConnectionTest, LookupsAndStatistics)
{
    Link a = greeted(1, "a", "b", GameServer::RUNNING, 1);
    Link b = greeted(2, "c", "d", GameServer::RUNNING, 2);
    // Set by hand, without a login exchange, so that the two lookups below have different answers:
    // the first connection made, and the one that is logged in.
    b.connection()->isLoggedIn = true;
    EXPECT_EQ(ServerConnectionManager::getAnyConnection(), a.connection());
    EXPECT_EQ(ServerConnectionManager::getAnyLoggedInConnection(), b.connection());
    EXPECT_EQ(ServerConnectionManager::getConnection(QString()), nullptr);
    EXPECT_EQ(ServerConnectionManager::getConnection("10.0.0.1:1"), nullptr);
    EXPECT_EQ(ServerConnectionManager::getConnectedConnections(), 2);

    EventListener lobby;
    std::shared_ptr<ConnectedPlayersResponse> stats;
    lobby.bindTyped<std::shared_ptr<ConnectedPlayersResponse>>("CONNECTED_SERVER_STATS", [&](const auto& r) { stats = r; });
    LobbyEventDispatcher::addListener(&lobby);
    a.server->sendPayload(0, PayloadBuilder(Move::s_connectedStats2).i32(3).i32(10).i32(9).i32(1).i32(2).i32(3).i32(4).i32(5).payload());
    b.server->sendPayload(0, PayloadBuilder(Move::s_connectedStats2).i32(4).i32(12).i32(2).i32(1).i32(2).i32(3).i32(4).i32(5).payload());
    // The running tables are added up over the servers, 3 + 4 = 7. One server's figures alone do
    // not reach that, so this waits for both messages.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stats && stats->ringGameTablesRunning == 7; }));
    // Players are not added up: the larger figure counts, 12 out of 10 and 12, and 9 out of 9 and
    // 2 for the real players.
    EXPECT_EQ(stats->connectedPlayers, 12);
    EXPECT_EQ(stats->connectedRealPlayers, 9);
    EXPECT_EQ(stats->totalTables, 8);
    // The listener and the variables its handler writes to are local, so it must be removed before
    // they go.
    LobbyEventDispatcher::removeListener(&lobby);
}

namespace {
struct CountingListener : Nio::Listener {
    // Tests compare these counts exactly, so a notice given twice fails as surely as one that is
    // missing.
    int connected = 0, failed = 0, payloads = 0;
    void nioConnected() override { ++connected; }
    void nioFailed() override { ++failed; }
    void nioPayload(const QByteArray&) override { ++payloads; }
};
} // namespace

TEST(NioTest, ClientCloseAndWritesOutsideTheOpenState)
{
    CountingListener l;
    ScriptedGameServer server;
    ASSERT_TRUE(server.listen());
    {
        Nio idle(server.addressKey(), &l);
        idle.close(); // not open: nothing
        EXPECT_EQ(l.failed, 0);
        // Writing on a transport that was never connected counts as a failure and is reported
        // once; the second write finds it failed already and stays silent.
        idle.writeData(QByteArray(6, '\0')); // never connected: the failure path, once
        idle.writeData(QByteArray(6, '\0'));
        EXPECT_EQ(l.failed, 1);
    }
    // Clears the counts in place, so the listener keeps the address that is handed to the next
    // transport.
    l = {};
    Nio nio(server.addressKey(), &l);
    EXPECT_EQ(nio.host(), "127.0.0.1");
    nio.connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return l.connected == 1; }));
    nio.writeData(test::frameOfPayload(QByteArray(4, '\1')));
    ASSERT_TRUE(server.waitForFrames(1));
    // Two frames in one chunk have to come out as two payloads.
    server.sendRaw(0, test::frameOfPayload(QByteArray(4, '\2')) + test::frameOfPayload(QByteArray(4, '\3')));
    ASSERT_TRUE(QTest::qWaitFor([&] { return l.payloads == 2; }));
    nio.close();
    EXPECT_TRUE(server.waitForDisconnected(0));
    QTest::qWait(50);
    nio.writeData(QByteArray(6, '\0'));
    // Unlike the idle transport above, one that the client closed drops a write without reporting
    // a failure, and its state stays Closed.
    EXPECT_EQ(l.failed, 0);
    EXPECT_EQ(nio.state(), Nio::State::Closed);
    // The same transport connects again.
    nio.connect();
    // Closing is not final: the same object opens a second socket and reports to the same
    // listener.
    ASSERT_TRUE(QTest::qWaitFor([&] { return l.connected == 2; }));
    EXPECT_TRUE(server.waitForConnections(2));
}

TEST(NioTest, BracketedIPv6Key)
{
    CountingListener l;
    // In this form the port follows the bracket directly, with no colon between them, and the
    // brackets stay part of the host. Nothing is connected, so the machine needs no IPv6.
    Nio nio(QStringLiteral("[::1]4000"), &l);
    EXPECT_EQ(nio.host(), "[::1]");
    EXPECT_EQ(nio.port(), 4000);
}
