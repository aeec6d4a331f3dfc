/*
 * Checks the small HTTP server that hands out the game-server list, by fetching from it with Qt's
 * network client over loopback. Each test sets a body, status or delay, sends a request and then
 * looks at both ends: the reply received and the request as the server recorded it. Both ends need
 * the event loop, so every wait goes through QTest or a wait function of the server. The last test
 * takes the JSON builder alone, with no server running.
 */
#include "support/ServerListServer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QTimer>

#include <memory>

using felt::test::ServerListServer;

namespace {

class ServerListServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.listen()); }

    // The caller owns the reply and must let go of it before the fixture's network manager goes,
    // which a local variable in the test body does.
    std::unique_ptr<QNetworkReply> get(const QString& url)
    {
        return std::unique_ptr<QNetworkReply>(http.get(QNetworkRequest(QUrl(url))));
    }

    // Returns false when the time runs out, so callers wrap it in an ASSERT before reading the
    // reply.
    static bool finish(QNetworkReply& reply, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return reply.isFinished(); }, timeoutMs);
    }

    // Gives 0 when no HTTP response came, as after a refused connection, so it cannot be mistaken
    // for a real status.
    static int status(QNetworkReply& reply)
    {
        return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    ServerListServer server;
    QNetworkAccessManager http;
};

TEST_F(ServerListServerTest, AnswersTheListWithTheJsonSetAndRecordsNocache)
{
    const QByteArray json = ServerListServer::networkJson(
        true, { { 1, QStringLiteral("Alpha"), QStringLiteral("127.0.0.1"), 9001, QStringLiteral("RUNNING") } });
    server.setJson(json);
    EXPECT_EQ(server.baseUrl(), QStringLiteral("http://127.0.0.1:%1/").arg(server.port()));

    auto reply = get(server.listUrl() + QStringLiteral("?nocache=1700000000123"));
    ASSERT_TRUE(finish(*reply));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(status(*reply), 200);
    EXPECT_EQ(reply->readAll(), json);
    EXPECT_TRUE(reply->header(QNetworkRequest::ContentTypeHeader).toString().startsWith("application/json"));

    // Sent after the first reply has finished, which fixes the order of the two records. The path
    // is written out here, so the test also ties listUrl() to the base URL, which ends in a slash.
    auto again = get(server.baseUrl() + QStringLiteral("poker/php/getNetwork.php?nocache=1700000000124"));
    ASSERT_TRUE(finish(*again));

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].method, QStringLiteral("GET"));
    EXPECT_EQ(requests[0].path, QStringLiteral("/poker/php/getNetwork.php"));
    EXPECT_EQ(requests[0].query, QStringLiteral("nocache=1700000000123"));
    EXPECT_TRUE(requests[0].hasNocache);
    EXPECT_EQ(requests[0].nocache, QStringLiteral("1700000000123"));
    EXPECT_EQ(requests[1].nocache, QStringLiteral("1700000000124"));
}

TEST_F(ServerListServerTest, RecordsARequestWithoutNocacheAndRefusesOtherPaths)
{
    // Both requests are under way together and may arrive in either order, so the loop below tells
    // them apart by path and not by position. The refused one is recorded as well.
    auto plain = get(server.listUrl());
    auto other = get(server.baseUrl() + QStringLiteral("poker/php/other.php?nocache=5"));
    ASSERT_TRUE(finish(*plain));
    ASSERT_TRUE(finish(*other));
    EXPECT_EQ(status(*plain), 200);
    EXPECT_EQ(status(*other), 404);
    ASSERT_TRUE(server.waitForRequests(2));
    for (const auto& r : server.requests()) {
        if (r.path == QLatin1String(ServerListServer::LIST_PATH))
            EXPECT_FALSE(r.hasNocache);
        else
            EXPECT_EQ(r.nocache, QStringLiteral("5"));
    }
}

TEST_F(ServerListServerTest, AnswersWithTheErrorStatusSet)
{
    // One server goes through all three, so a new status holds for the next request without a
    // restart.
    for (int code : { 500, 503, 404 }) {
        server.setStatus(code);
        auto reply = get(server.listUrl() + QStringLiteral("?nocache=1"));
        ASSERT_TRUE(finish(*reply));
        EXPECT_EQ(status(*reply), code);
        // Qt reports HTTP statuses from 400 up as errors of the reply.
        EXPECT_NE(reply->error(), QNetworkReply::NoError);
    }
}

TEST_F(ServerListServerTest, ServesMalformedBodiesAsGiven)
{
    // The body is sent as it is, with status 200, which lets a test feed a client something it
    // cannot parse.
    server.setJson("<html>not json");
    auto reply = get(server.listUrl() + QStringLiteral("?nocache=1"));
    ASSERT_TRUE(finish(*reply));
    EXPECT_EQ(status(*reply), 200);
    EXPECT_EQ(reply->readAll(), QByteArray("<html>not json"));
}

TEST_F(ServerListServerTest, SlowAnswerLeavesTheEventLoopRunning)
{
    server.setDelayMs(300);
    auto reply = get(server.listUrl() + QStringLiteral("?nocache=1"));
    // A request is recorded when it arrives and not when it is answered, so from here the 300 ms
    // delay is running.
    ASSERT_TRUE(server.waitForRequests(1));

    // A second server answers at once while the first one is still waiting.
    ServerListServer quick;
    ASSERT_TRUE(quick.listen());
    auto fast = get(quick.listUrl() + QStringLiteral("?nocache=2"));
    ASSERT_TRUE(finish(*fast));
    // Had the first server slept through its delay, the quick one could not have answered in the
    // meantime, and this reply would be finished or the quick one late.
    EXPECT_FALSE(reply->isFinished());
    EXPECT_EQ(server.answered(), 0);

    ASSERT_TRUE(finish(*reply));
    EXPECT_EQ(status(*reply), 200);
    EXPECT_EQ(server.answered(), 1);
    EXPECT_GE(server.requests()[0].atMs, 0);
}

TEST_F(ServerListServerTest, ClientGivingUpOnASlowAnswerIsHarmless)
{
    server.setDelayMs(100);
    auto reply = get(server.listUrl() + QStringLiteral("?nocache=1"));
    ASSERT_TRUE(server.waitForRequests(1));
    // Given up before the 100 ms are over. The wait of 200 ms then passes the moment the answer
    // was due, which must neither fail nor count as answered; the next request shows that the
    // server still works.
    reply->abort();
    reply.reset();
    QTest::qWait(200);
    EXPECT_EQ(server.answered(), 0);

    server.setDelayMs(0);
    auto next = get(server.listUrl() + QStringLiteral("?nocache=2"));
    ASSERT_TRUE(finish(*next));
    EXPECT_EQ(status(*next), 200);
}

// Does without the fixture because the server has to be destroyed in the middle of the test, while
// the client and its reply live on.
TEST(ServerListServerLifetime, GoesAwayWithAnAnswerStillWaiting)
{
    QNetworkAccessManager http;
    std::unique_ptr<QNetworkReply> reply;
    {
        ServerListServer server;
        ASSERT_TRUE(server.listen());
        server.setDelayMs(200);
        reply.reset(http.get(QNetworkRequest(QUrl(server.listUrl() + QStringLiteral("?nocache=1")))));
        ASSERT_TRUE(server.waitForRequests(1));
    }
    // The reply must end with an error when the server goes, and not stay open for good.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 5000));
    EXPECT_NE(reply->error(), QNetworkReply::NoError);
    QTest::qWait(300); // the cancelled answer's time passes without effect
}

TEST(ServerListJson, HasTheServiceValuesAndOneObjectPerServer)
{
    // Just two of the notices are filled in. One left unset must be missing from the JSON
    // altogether, as the check on connectionMessage shows.
    ServerListServer::Notices notices;
    notices.downForMaintenanceMessage = QStringLiteral("Back soon");
    notices.maintenanceFinishedDateTimeMS = QStringLiteral("1700000000000");
    const QByteArray json = ServerListServer::networkJson(false,
        { { 3, QStringLiteral("A"), QStringLiteral("10.0.0.5"), 900, QStringLiteral("DOWN") },
            { 4, QStringLiteral("B"), QStringLiteral("[::1]"), QStringLiteral("901"), QStringLiteral("SHUTTING_DOWN") } },
        notices);
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    const QJsonObject network = root.value(QStringLiteral("GameServerNetwork")).toObject();
    // The default of -1 tells a missing key from a real 0.
    EXPECT_EQ(network.value(QStringLiteral("isAcceptingConnections")).toInt(-1), 0);
    EXPECT_EQ(network.value(QStringLiteral("downForMaintenanceMessage")).toString(), QStringLiteral("Back soon"));
    EXPECT_EQ(network.value(QStringLiteral("maintenanceFinishedDateTimeMS")).toString(), QStringLiteral("1700000000000"));
    EXPECT_FALSE(network.contains(QStringLiteral("connectionMessage")));

    const QJsonArray servers = root.value(QStringLiteral("GameServers")).toArray();
    ASSERT_EQ(servers.size(), 2);
    const QJsonObject a = servers[0].toObject();
    EXPECT_EQ(a.value(QStringLiteral("id")).toInt(), 3);
    EXPECT_EQ(a.value(QStringLiteral("name")).toString(), QStringLiteral("A"));
    EXPECT_EQ(a.value(QStringLiteral("IP")).toString(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(a.value(QStringLiteral("port")).toInt(), 900);
    EXPECT_EQ(a.value(QStringLiteral("state")).toString(), QStringLiteral("DOWN"));
    // An entry's port may be given as a number or as text and keeps that type in the JSON: 900 is
    // read back with toInt() and "901" with toString(), which would give an empty string for a
    // number.
    EXPECT_EQ(servers[1].toObject().value(QStringLiteral("port")).toString(), QStringLiteral("901"));
    EXPECT_EQ(servers[1].toObject().value(QStringLiteral("IP")).toString(), QStringLiteral("[::1]"));

    // An empty server list and no notices are valid input; the flag is then 1.
    EXPECT_EQ(QJsonDocument::fromJson(ServerListServer::networkJson(true, {}))
                  .object()
                  .value(QStringLiteral("GameServerNetwork"))
                  .toObject()
                  .value(QStringLiteral("isAcceptingConnections"))
                  .toInt(),
        1);
}

} // namespace
