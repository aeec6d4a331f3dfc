// felt-devserver with two game servers, as FELT_DEV_SERVERS=2 scripts/run
// starts it: the client logs in on both and keeps both sessions.
#include "DevServerRoadFixture.h"

#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"

#include <QProcess>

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
