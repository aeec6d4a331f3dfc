// felt-devserver with two game servers, as FELT_DEV_SERVERS=2 scripts/run
// starts it: the client logs in on both and keeps both sessions.
#include "DevServerRoadFixture.h"

#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"

#include <QProcess>
#include <QTcpServer>

#include "support/DevAccountService.h"

using namespace felt;
using namespace felt::test;

namespace {

class DevTwoServersRoad : public DevServerRoad {
protected:
    void SetUp() override
    {
        DevServerRoad::SetUp();
        server.setProcessChannelMode(QProcess::SeparateChannels);
        server.start(QStringLiteral(FELT_DEVSERVER_PATH),
            { "--servers", "2", "--user", account.user, "--password", account.password, "--nickname",
                account.nickname });
        ASSERT_TRUE(server.waitForStarted(5000));
        QByteArray out;
        ASSERT_TRUE(waitFor([&] { return (out += server.readAllStandardOutput()).contains("ready\n"); }, 10000));
        for (const QByteArray& line : out.split('\n'))
            if (line.startsWith("list-url "))
                qputenv("FELT_SERVER_LIST_URL", line.mid(9));
    }
    void TearDown() override
    {
        DevServerRoad::TearDown();
        server.terminate();
        if (!server.waitForFinished(3000))
            server.kill();
    }
    static int loggedIn()
    {
        int n = 0;
        for (const ServerConnection* c : ServerConnectionManager::getConnections())
            n += c->isConnected && c->isLoggedIn;
        return n;
    }
    QProcess server;
};

TEST_F(DevTwoServersRoad, BothSessionsStayLoggedInAfterTheLogin)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    ASSERT_TRUE(waitFor([] { return loggedIn() == 2; })) << loggedIn() << " logged in";
    // Well past the greeting, the login, the first pings and what follows a login.
    const bool lost = waitFor([] { return loggedIn() < 2; }, 8000);
    const QString log = QString::fromUtf8(server.readAllStandardError());
    EXPECT_FALSE(lost) << log.toStdString();
    EXPECT_EQ(ServerConnectionManager::getConnections().size(), 2);
    // Neither server saw its connection close.
    EXPECT_FALSE(log.contains(QLatin1String(" closed"))) << log.toStdString();
}

} // namespace

namespace {

// The second server comes up only after the login on the first: the client
// logs in there too with the session's account, and keeps both.
class DevLateSecondServerRoad : public DevServerRoad {
protected:
    void SetUp() override
    {
        DevServerRoad::SetUp();
        accounts.setDailyBonusAtLogin(true);
        game.setAccounts(&accounts);
        second.setAccounts(&accounts);
        second.setQuiet(true);
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        secondPort = probe.serverPort();
        probe.close();
        list.setJson(ServerListServer::networkJson(true,
            { { 1, "Dev 1", "127.0.0.1", int(game.port()), "RUNNING" }, { 2, "Dev 2", "127.0.0.1", int(secondPort), "RUNNING" } }));
    }
    static int loggedIn()
    {
        int n = 0;
        for (const ServerConnection* c : ServerConnectionManager::getConnections())
            n += c->isConnected && c->isLoggedIn;
        return n;
    }
    DevAccountService accounts { account };
    DevGameServer second { 2, account, PHPConstants::VERSION, 200000, DevPacing { 5, 5, 400, 30 } };
    quint16 secondPort = 0;
};

TEST_F(DevLateSecondServerRoad, ItsSessionJoinsAndBothStay)
{
    ASSERT_NO_FATAL_FAILURE(startAndLogIn());
    EXPECT_EQ(loggedIn(), 1);
    ASSERT_TRUE(second.listen(secondPort));
    ASSERT_TRUE(waitFor([] { return loggedIn() == 2; }, 60000)) << loggedIn() << " logged in";
    const bool lost = waitFor([] { return loggedIn() < 2; }, 8000);
    EXPECT_FALSE(lost);
}

} // namespace
