/*
 * Runs the real devserver program as a child process and talks to it from outside: over HTTP for
 * the list, over sockets to its game servers and through its standard input. start() launches it
 * and picks the list's URL from its output, fetchList() reads the list, and the tests take the
 * game ports from there, as these are free ones chosen at each start. Every test has its own
 * process, which TearDown() ends.
 */
#include "PHPConstants.h"
#include "wire/FrameWriter.h"
#include "wire/WireReader.h"
#include "support/Bytes.h"
#include "support/DevGameServer.h"
#include "support/DevSocketClient.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpSocket>
#include <QTest>

#include <optional>

namespace {

class DevServerTest : public ::testing::Test {
protected:
    // A failed ASSERT in here returns from this function but not from the test, so each test
    // checks HasFatalFailure() right after the call.
    void start(const QStringList& args, bool separateErrors = false)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Replaces whatever the tester's own environment holds, so the logins below match. The
        // password has a space and a non-ASCII letter, which must survive both the environment and
        // the digest.
        env.insert(QStringLiteral("FELT_DEV_USER"), QStringLiteral("casey"));
        env.insert(QStringLiteral("FELT_DEV_PASSWORD"), QStringLiteral("p\u00e4ss word"));
        process.setProcessEnvironment(env);
        // The console answers on standard error. The console test therefore needs that channel
        // separate to read it; for the others it passes through to the test's own output.
        process.setProcessChannelMode(separateErrors ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(FELT_DEVSERVER_PATH), args);
        ASSERT_TRUE(process.waitForStarted(5000));
        QByteArray out;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Output can arrive in pieces and each read takes away what it returns, so the
                // pieces are collected until the last line is there.
                out += process.readAllStandardOutput();
                return out.contains("ready\n");
            },
            10000));
        // "list-url " is nine characters long, so mid(9) leaves the URL.
        for (const QByteArray& line : out.split('\n')) {
            if (line.startsWith("list-url "))
                listUrl = QString::fromUtf8(line.mid(9));
        }
        ASSERT_FALSE(listUrl.isEmpty());
    }

    void TearDown() override
    {
        process.terminate();
        if (!process.waitForFinished(3000))
            process.kill();
    }

    // A failed fetch or a body that is not JSON ends in an empty object, which the tests' checks
    // on the number of servers then catch.
    QJsonObject fetchList()
    {
        // Declared before the reply, so that the reply is deleted first; the manager is its
        // parent.
        QNetworkAccessManager http;
        std::unique_ptr<QNetworkReply> reply(http.get(QNetworkRequest(QUrl(listUrl + QStringLiteral("?nocache=1")))));
        EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 5000));
        return QJsonDocument::fromJson(reply->readAll()).object();
    }

    using Session = felt::test::DevSocketClient;
    void greet(Session& s, quint16 port) { ASSERT_TRUE(s.greet(port)); }

    QProcess process;
    QString listUrl;
};

TEST_F(DevServerTest, ListsTwoGameServersThatGreetAnswerPingsAndCheckTheLogin)
{
    start({ QStringLiteral("--servers"), QStringLiteral("2"), QStringLiteral("--server-version"),
        QStringLiteral("9.9.9") });
    ASSERT_FALSE(HasFatalFailure());
    const QJsonObject list = fetchList();
    EXPECT_EQ(list.value(QStringLiteral("GameServerNetwork")).toObject().value(QStringLiteral("isAcceptingConnections")).toInt(), 1);
    const QJsonArray servers = list.value(QStringLiteral("GameServers")).toArray();
    ASSERT_EQ(servers.size(), 2);
    const auto portOf = [&](int i) { return quint16(servers[i].toObject().value(QStringLiteral("port")).toInt()); };
    EXPECT_EQ(servers[0].toObject().value(QStringLiteral("IP")).toString(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(servers[1].toObject().value(QStringLiteral("state")).toString(), QStringLiteral("RUNNING"));

    Session a, b;
    greet(a, portOf(0));
    greet(b, portOf(1));
    EXPECT_EQ(a.version, QStringLiteral("9.9.9"));
    EXPECT_EQ(a.salt1.size(), 16);
    EXPECT_NE(a.salt1, b.salt1);

    // Ping: an empty reply with id 0.
    a.send(8, a.playerId);
    auto reply = a.read();
    ASSERT_TRUE(reply);
    EXPECT_EQ(felt::test::toHex(*reply), QStringLiteral("00 00 00 00"));

    // A digest made with the other connection's salts is refused.
    const QString wrong = b.digest(QStringLiteral("casey"), QStringLiteral("p\u00e4ss word"));
    // User and password are right and just the salts are the other connection's, so the refusal
    // shows that a digest holds for its own connection alone. The answer is the bare id 4.
    a.send(1, a.playerId, wrong, qint32(-1), 1.0, 2.0);
    reply = a.read();
    ASSERT_TRUE(reply);
    EXPECT_EQ(felt::test::toHex(*reply), QStringLiteral("00 00 00 04"));

    // Connection a logs in here after its refusal, so a refused login neither closes nor blocks
    // it. The name returned is the nickname, which defaults to the user name.
    for (Session* s : { &a, &b }) {
        reply = s->logIn(QStringLiteral("casey"), QStringLiteral("p\u00e4ss word"));
        ASSERT_TRUE(reply);
        felt::WireReader in(*reply);
        EXPECT_EQ(in.readInt(), 3);
        EXPECT_GT(in.readInt(), 0);
        EXPECT_EQ(in.readString(), QStringLiteral("casey"));
    }

    // A malformed login is dropped and the connection keeps working.
    a.send(1, a.playerId);
    // The ping's reply must be the next thing read. Had the short login before it been answered,
    // that answer would come first and fail the comparison.
    a.send(8, a.playerId);
    reply = a.read();
    ASSERT_TRUE(reply);
    EXPECT_EQ(felt::test::toHex(*reply), QStringLiteral("00 00 00 00"));
}

TEST_F(DevServerTest, GreetsWithTheClientsVersionByDefault)
{
    start({});
    ASSERT_FALSE(HasFatalFailure());
    const QJsonArray servers = fetchList().value(QStringLiteral("GameServers")).toArray();
    ASSERT_EQ(servers.size(), 1);
    Session s;
    greet(s, quint16(servers[0].toObject().value(QStringLiteral("port")).toInt()));
    EXPECT_EQ(s.version, felt::PHPConstants::VERSION);
}

// The console on its standard input: help lists every command, and a command
// reaches every game server at once, here a shutdown announced to a greeted
// client unasked and then told when asked.
TEST_F(DevServerTest, TheConsoleOnItsInputReachesEveryGameServer)
{
    start({ QStringLiteral("--servers"), QStringLiteral("2") }, true);
    ASSERT_FALSE(HasFatalFailure());
    const QJsonArray servers = fetchList().value(QStringLiteral("GameServers")).toArray();
    ASSERT_EQ(servers.size(), 2);
    Session a, b;
    greet(a, quint16(servers[0].toObject().value(QStringLiteral("port")).toInt()));
    greet(b, quint16(servers[1].toObject().value(QStringLiteral("port")).toInt()));

    // Collected over all the calls and never emptied, so each expected text must be one that has
    // not appeared before; otherwise the wait would end at once.
    QByteArray said;
    const auto sayAndWait = [&](const char* line, const char* expected) {
        process.write(line);
        return QTest::qWaitFor([&] {
            said += process.readAllStandardError();
            return said.contains(expected);
        }, 5000);
    };
    ASSERT_TRUE(sayAndWait("help\n", "shutdown"));
    for (const auto& c : felt::test::DevGameServer::commands())
        EXPECT_TRUE(said.contains("\n" + QByteArray(c.name) + ' ')) << c.name << "\n" << said.toStdString();

    // The console goes through the servers in order, so the answer of server 2 means that server 1
    // has been told too.
    ASSERT_TRUE(sayAndWait("shutdown 45\n", "server 2: a shutdown is announced"));
    for (Session* s : { &a, &b }) {
        const auto pushed = s->readUntil(277);
        ASSERT_TRUE(pushed);
        // The payload starts with the message id, which is read and dropped to get to the fields.
        felt::WireReader in(*pushed);
        in.readInt();
        EXPECT_TRUE(in.readBool());
    }
    a.send(129, a.playerId);
    const auto view = a.readUntil(278);
    ASSERT_TRUE(view);
    felt::WireReader in(*view);
    in.readInt();
    EXPECT_TRUE(in.readBool());
    const double at = in.readDouble();
    // The time is in milliseconds since the epoch: 45 minutes are 45 * 60000 = 2700000 ms from
    // now, with one minute allowed either way.
    EXPECT_NEAR(at, double(QDateTime::currentMSecsSinceEpoch()) + 45 * 60e3, 60e3);

    ASSERT_TRUE(sayAndWait("shutdown soon\n", "shutdown: give the minutes"));
    ASSERT_TRUE(sayAndWait("shutdown off\n", "server 2: the shutdown is off"));
    // The loop above has already read b's first 277, so the next one must be the cancellation. One
    // pushed for the refused "soon" would be read here first, and its flag would tell.
    const auto off = b.readUntil(277);
    ASSERT_TRUE(off);
    felt::WireReader offIn(*off);
    offIn.readInt();
    EXPECT_FALSE(offIn.readBool());
}

} // namespace
