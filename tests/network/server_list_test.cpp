/*
 * Drives GameServerNetwork's list loading against HTTP servers on this machine and checks the
 * events and parsed values it leaves behind. The fixture appends the loaded and error events to
 * one string list, and load() starts a request and turns the event loop until that list grows.
 * Ordinary replies come from ServerListServer, while HostileListServer writes raw socket bytes for
 * bodies that trickle or flood. The results and the time source are static, so the fixture resets
 * them around each test.
 */
#include "events/ConnectionEventDispatcher.h"
#include "network/GameServerNetwork.h"
#include "network/Timing.h"
#include "support/ServerListServer.h"
#include "util/URLRequestHelper.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace felt;
using felt::test::ServerListServer;

namespace {

class ServerListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The server list, flags and messages are static and outlive a test, so each test begins
        // by dropping what the one before it left.
        GameServerNetwork::reset();
        // Both handlers append to the same list, which keeps the order in which loaded and error
        // events arrive.
        listener.bindSimple(ConnectionEventDispatcher::GAME_SERVER_LIST_LOADED, [this] { events.append("loaded"); });
        listener.bindSimple(ConnectionEventDispatcher::ERROR_LOADING_GAME_SERVER_LIST, [this] { events.append("error"); });
        // The dispatcher gets the address of a fixture member, so TearDown must take it out before
        // the fixture is destroyed.
        ConnectionEventDispatcher::addListener(&listener);
        ASSERT_TRUE(server.listen());
    }
    void TearDown() override
    {
        ConnectionEventDispatcher::removeListener(&listener);
        GameServerNetwork::reset();
        // A ManualTiming lives on the stack of the test body, which has ended by now; the pointer
        // to it has to go before another test reads the time.
        Timing::setSource(nullptr);
        // A finished request deletes itself at the next turn of the loop; the
        // test ends before one, so that turn is taken here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // True means that some event came, loaded or error, so callers still look at events.last().
    // False means that neither came within 5 seconds.
    bool load()
    {
        // Counted before the request starts, so an event raised inside the call itself is noticed
        // too, and events of earlier loads are not mistaken for this one's.
        const qsizetype before = events.size();
        GameServerNetwork::loadGameServerNetwork(server.listUrl());
        return QTest::qWaitFor([&] { return events.size() > before; }, 5000);
    }

    ServerListServer server;
    EventListener listener;
    // Not emptied between loads, so within a test its size counts the events of every load so far.
    QStringList events;
};

} // namespace

TEST_F(ServerListTest, AddressKeys)
{
    EXPECT_EQ(GameServerNetwork::create_IP_Port("10.0.0.5", "900"), "10.0.0.5:900");
    EXPECT_EQ(GameServerNetwork::parse_IP_Port("10.0.0.5:900"), std::make_pair(QString("10.0.0.5"), QString("900")));
    // A bracketed IPv6 address is joined to its port without a colon, as the closing bracket
    // already marks where the port begins. Parsing splits at the same place.
    EXPECT_EQ(GameServerNetwork::create_IP_Port("[2001:db8::1]", "900"), "[2001:db8::1]900");
    EXPECT_EQ(GameServerNetwork::parse_IP_Port("[2001:db8::1]900"), std::make_pair(QString("[2001:db8::1]"), QString("900")));
    // With no separator the whole text is the address and the port is empty.
    EXPECT_EQ(GameServerNetwork::parse_IP_Port("host"), std::make_pair(QString("host"), QString()));
}

TEST_F(ServerListTest, LoadsTheListWithNocache)
{
    // A clock set by hand makes the nocache value predictable: it is the current time in
    // milliseconds, written as plain digits.
    ManualTiming timing(1'700'000'000'123);
    Timing::setSource(&timing);
    // The second entry gives its port as text and the others as numbers; both forms must end in
    // the same kind of key.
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
    // Shutting down is a state of its own, for which isRunning() and isDown() are both false.
    // Neither may be taken as the opposite of the other.
    EXPECT_FALSE(GameServerNetwork::getGameServer("[::1]901")->isRunning());
    EXPECT_FALSE(GameServerNetwork::getGameServer("[::1]901")->isDown());
    EXPECT_TRUE(GameServerNetwork::getGameServer("h:1")->isDown());
    // An unknown key gives a null pointer, so callers have to test the result unless they know the
    // key is listed.
    EXPECT_EQ(GameServerNetwork::getGameServer("nope:1"), nullptr);
    EXPECT_TRUE(GameServerNetwork::connectionMessage.isNull());
    // NaN stands for no maintenance time. It is unequal even to itself, so it needs isnan rather
    // than a comparison.
    EXPECT_TRUE(std::isnan(GameServerNetwork::maintenanceFinishedDateTimeMS));

    // A second load a millisecond later asks with another nocache value.
    timing.advance(1);
    ASSERT_TRUE(load());
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[1].nocache, "1700000000124");

    // The first argument is the server's id and not its index: id 1 is the entry at index 0, which
    // state 0 turns to down.
    EXPECT_TRUE(GameServerNetwork::setStateOfServer(1, 0));
    EXPECT_TRUE(GameServerNetwork::GameServers[0].isDown());
    GameServerNetwork::clear();
    EXPECT_TRUE(GameServerNetwork::GameServers.isEmpty());
    // clear() drops the servers but leaves the service-wide flag as the last load set it.
    EXPECT_TRUE(GameServerNetwork::isAcceptingConnections);
}

TEST_F(ServerListTest, ServiceWideValues)
{
    struct Case {
        QByteArray json;
        bool accepting;
    };
    // The flag is not read by general truthiness: the text "1" and a JSON true count as accepting,
    // but the number 2 does not, and a missing flag means false.
    const QList<Case> cases = {
        { R"({"GameServerNetwork":{"isAcceptingConnections":"1"},"GameServers":[]})", true },
        { R"({"GameServerNetwork":{"isAcceptingConnections":true},"GameServers":[]})", true },
        { R"({"GameServerNetwork":{"isAcceptingConnections":0},"GameServers":[]})", false },
        { R"({"GameServerNetwork":{"isAcceptingConnections":2},"GameServers":[]})", false },
        { R"({"GameServerNetwork":{},"GameServers":[]})", false },
    };
    for (const Case& c : cases) {
        // The result says whether the document could be used, not whether the service accepts
        // connections, so it is true in all five cases.
        EXPECT_TRUE(GameServerNetwork::parseJSONStringFromServer(QString::fromUtf8(c.json)));
        EXPECT_EQ(GameServerNetwork::isAcceptingConnections, c.accepting) << c.json.constData();
    }
    // The time in milliseconds arrives as text here and is still stored as a number.
    ASSERT_TRUE(GameServerNetwork::parseJSONStringFromServer(
        R"({"GameServerNetwork":{"isAcceptingConnections":0,"downForMaintenanceMessage":"back soon","connectionMessage":"",)"
        R"("maintenanceFinishedDateTime":"noon","maintenanceFinishedDateTimeMS":"1700000000000"},"GameServers":[]})"));
    EXPECT_EQ(GameServerNetwork::downForMaintenanceMessage, "back soon");
    EXPECT_TRUE(GameServerNetwork::connectionMessage.isEmpty());
    EXPECT_EQ(GameServerNetwork::maintenanceFinishedDateTime, "noon");
    // A double holds whole numbers exactly up to 2^53, far above 1.7e12, so plain equality is
    // right here.
    EXPECT_EQ(GameServerNetwork::maintenanceFinishedDateTimeMS, 1700000000000.0);
}

TEST_F(ServerListTest, FailuresRaiseTheErrorEvent)
{
    // A good load comes first, so that there is a list for the failures to empty and a flag for
    // them to leave alone.
    server.setJson(ServerListServer::networkJson(true, { { 1, "one", "10.0.0.5", 900, "RUNNING" } }));
    ASSERT_TRUE(load());
    ASSERT_EQ(GameServerNetwork::GameServers.size(), 1);

    // The first body is not JSON at all; the second is valid JSON but has no GameServers array.
    // Both must fail in the same way.
    for (const QByteArray& body : { QByteArray("<html>oops</html>"), QByteArray(R"({"GameServerNetwork":{}})") }) {
        server.setJson(body);
        ASSERT_TRUE(load());
        EXPECT_EQ(events.last(), "error");
        EXPECT_TRUE(GameServerNetwork::GameServers.isEmpty());
        EXPECT_TRUE(GameServerNetwork::isAcceptingConnections); // kept from the last good load
    }
    // This body would load, so only the status of 500 can cause the error.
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

namespace {

// A raw HTTP server on 127.0.0.1 for list responses that a well-behaved server
// never sends: a body trickled a byte at a time, or a flood with no length.
class HostileListServer : public QObject {
public:
    // Trickle leaves the connection open and sends one byte every 10 ms; Flood queues the whole
    // body at once and then closes.
    enum Mode { Trickle, Flood };
    explicit HostileListServer(Mode mode)
        : m_mode(mode)
    {
        // No port is given, so the system picks a free one, and url() reads it back from the
        // socket.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* s = m_server.nextPendingConnection();
            // A pending connection starts as a child of m_server; this makes it a child of the
            // whole object, which deletes it at the end.
            s->setParent(this);
            // The reply goes out without reading the request. It has no Content-Length, so the
            // client learns the size only by counting what arrives.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
            if (m_mode == Flood) {
                // A valid list, but for 4 MiB of white space inside it.
                s->write(R"({"GameServerNetwork":{"isAcceptingConnections":1},"GameServers":[)");
                // 64 chunks of 64 KiB make the 4 MiB. JSON allows white space between tokens, so
                // size is the only ground for refusing this body.
                const QByteArray chunk(64 * 1024, ' ');
                for (int i = 0; i < 64; ++i)
                    s->write(chunk);
                s->write(R"({"id":1,"name":"one","IP":"10.0.0.5","port":900,"state":"RUNNING"}]})");
                // Closes only after the queued bytes are written, so the client is not cut short
                // from this side.
                s->disconnectFromHost();
                return;
            }
            // As a child of the socket, the timer ends with it and cannot write to a deleted one.
            auto* t = new QTimer(s);
            // Once the body is used up nothing more is written, yet the connection stays open, so
            // the client never sees an end. The position is shared by all connections of this
            // object.
            QObject::connect(t, &QTimer::timeout, s, [this, s] {
                if (m_sent < m_body.size())
                    s->write(m_body.mid(m_sent++, 1));
            });
            t->start(10);
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/poker/php/getNetwork.php").arg(m_server.serverPort()); }
    // Counts bytes handed to the socket, not bytes the client has read.
    int sent() const { return m_sent; }

private:
    Mode m_mode;
    QTcpServer m_server;
    // A list that would load if it arrived in time, so a failure comes from the pace and not from
    // the content.
    QByteArray m_body = ServerListServer::networkJson(true, { { 1, "one", "10.0.0.5", 900, "RUNNING" } });
    int m_sent = 0;
};

} // namespace

TEST_F(ServerListTest, EntriesThatCantBeServersAreSkippedAndTheRestKept)
{
    // Each entry after the first is kept or skipped as its comment says.
    server.setJson(R"({"GameServerNetwork":{"isAcceptingConnections":1},"GameServers":[
        {"id":1,"name":"good","IP":"127.0.0.1","port":9001,"state":"RUNNING"},
        {"id":2,"name":"port too big","IP":"127.0.0.1","port":99999999,"state":"RUNNING"},
        {"id":3,"name":"unclosed bracket","IP":"[::1","port":9003,"state":"RUNNING"},
        {"id":4,"name":"address as an array","IP":["127.0.0.1"],"port":9004,"state":"RUNNING"},
        {"id":5,"name":"port zero","IP":"127.0.0.1","port":0,"state":"RUNNING"},
        {"id":6,"name":"port with letters","IP":"127.0.0.1","port":"90x","state":"RUNNING"},
        {"id":7,"name":"unbracketed v6","IP":"::1","port":9007,"state":"RUNNING"},
        {"id":8,"name":"no address","port":9008,"state":"RUNNING"},
        {"id":9,"name":"bracketed v6","IP":"[::1]","port":"9009","state":"RUNNING"},
        {"id":10,"name":"host name","IP":"games.example","port":9010,"state":"SHUTTING_DOWN"},
        {"id":11,"name":"not an object"},
        "a text entry",
        {"id":12,"name":"fractional port","IP":"127.0.0.1","port":90.5,"state":"RUNNING"},
        {"id":13,"name":"space in host","IP":"127.0.0.1 x","port":9013,"state":"RUNNING"}
    ]})");
    ASSERT_TRUE(load());
    // Bad entries cost only themselves: the load as a whole still counts as good.
    EXPECT_EQ(events.last(), "loaded");
    QStringList keys;
    for (const GameServer& s : GameServerNetwork::GameServers)
        keys << QStringLiteral("%1 %2").arg(s.id).arg(s.IP_Port);
    // Kept entries stay in list order. Id 9 passes with its port given as text, and id 10 shows
    // that a host name will do and that a server shutting down is still listed.
    EXPECT_EQ(keys, (QStringList { "1 127.0.0.1:9001", "9 [::1]9009", "10 games.example:9010" }));
}

TEST_F(ServerListTest, OnlyTheFirstServersOfAHugeListAreUsed)
{
    QList<ServerListServer::ServerEntry> entries;
    // Ports run from 1 to 10000, all within the valid range, so only the cap can drop an entry.
    // Each port is also the entry's place counted from one.
    for (int i = 0; i < 10000; ++i)
        entries.append({ i, QStringLiteral("s%1").arg(i), "127.0.0.1", 1 + i, "RUNNING" });
    server.setJson(ServerListServer::networkJson(true, entries));
    ASSERT_TRUE(load());
    EXPECT_EQ(events.last(), "loaded");
    ASSERT_EQ(GameServerNetwork::GameServers.size(), GameServerNetwork::MAX_SERVERS_USED);
    EXPECT_EQ(GameServerNetwork::GameServers.first().IP_Port, "127.0.0.1:1");
    // The entry at index MAX_SERVERS_USED - 1 has port MAX_SERVERS_USED, which proves that the
    // kept ones are the first, without gaps.
    EXPECT_EQ(GameServerNetwork::GameServers.last().IP_Port,
        QStringLiteral("127.0.0.1:%1").arg(GameServerNetwork::MAX_SERVERS_USED));
}

TEST_F(ServerListTest, AListLargerThanTheCapIsRefusedAnnouncedOrNot)
{
    // Announced: a valid list whose notice makes it too large.
    ServerListServer::Notices n;
    // The notice alone is as long as the limit, so the JSON around it takes the body past it.
    n.connectionMessage = QString(URLRequestHelper::maxReplyBytes(), u'x');
    server.setJson(ServerListServer::networkJson(true, { { 1, "one", "10.0.0.5", 900, "RUNNING" } }, n));
    ASSERT_TRUE(load());
    EXPECT_EQ(events.last(), "error");
    EXPECT_TRUE(GameServerNetwork::GameServers.isEmpty());
    EXPECT_TRUE(GameServerNetwork::connectionMessage.isEmpty());
    // Not announced: bytes that keep coming are cut off at the cap.
    {
        HostileListServer flood(HostileListServer::Flood);
        GameServerNetwork::loadGameServerNetwork(flood.url());
        // The first of the two events is the error of the announced case above.
        ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() == 2; }, 5000));
        EXPECT_EQ(events.last(), "error");
    }
    // The cut-off transfer winds down in the network layer once the flood has
    // stopped; the test ends after it, not in the middle of it.
    QTest::qWait(300);
}

TEST_F(ServerListTest, ATrickledListFailsAtItsWholeRequestDeadline)
{
    // This clock stands still unless advanced, so real time spent in the waits below does not
    // bring the deadline nearer.
    ManualTiming timing;
    Timing::setSource(&timing);
    HostileListServer trickle(HostileListServer::Trickle);
    GameServerNetwork::loadGameServerNetwork(trickle.url());
    // Bytes keep arriving, so the silence time-out never ends it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return trickle.sent() > 10; }, 5000));
    // Nothing has moved the clock since the request began, so this lands one millisecond before
    // the deadline. The short wait after it gives an early error the chance to show.
    timing.advance(GameServerNetwork::LIST_DEADLINE_MS - 1);
    QTest::qWait(20);
    EXPECT_TRUE(events.isEmpty());
    // The event is checked with no turn of the loop in between, so advance() itself must run the
    // deadline and raise the error.
    timing.advance(1);
    ASSERT_EQ(events, QStringList { "error" });
    EXPECT_TRUE(GameServerNetwork::GameServers.isEmpty());
    // Given up once: nothing more comes of it.
    QTest::qWait(50);
    EXPECT_EQ(events.size(), 1);
    // Dropped while the local clock still exists.
    Timing::setSource(nullptr);
}
