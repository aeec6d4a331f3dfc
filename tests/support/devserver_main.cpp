// felt-devserver: a local stand-in for the service, so the client can be tried without it.
// It serves the game-server list over plain HTTP on loopback and runs one or two game
// servers that answer the welcome handshake, pings, the clock query, login and logout.
// The account it accepts comes from the command line or the environment; none is built in.

#include "ScriptedGameServer.h"
#include "ServerListServer.h"

#include "PHPConstants.h"
#include "network/WireReader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <cstdio>
#include <memory>

using felt::test::PayloadBuilder;
using felt::test::ScriptedGameServer;
using felt::test::ServerListServer;

namespace {

// Message ids of the session messages this server speaks.
enum : qint32 {
    C_LOGIN = 1,
    C_LOGOUT = 3,
    C_PING = 8,
    C_TIME = 9,
    S_PING = 0,
    S_CONNECTED = 1,
    S_TIME = 2,
    S_LOGGED_IN = 3,
    S_LOGIN_FAILED = 4,
    S_LOGGED_OUT = 6,
};

constexpr qint32 ACCOUNT_PLAYER_ID = 1001;

struct Account {
    QString user;
    QString password;
    QString nickname;
};

QString sha1Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString randomSalt()
{
    QByteArray bytes(8, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(bytes.toHex());
}

void say(const QString& line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

void note(const QString& line)
{
    std::fprintf(stderr, "felt-devserver: %s\n", qPrintable(line));
}

// One game server and the session state of each of its connections.
class DevGameServer {
public:
    DevGameServer(int serverId, const Account& account, const QString& version, qint32 firstGuestId)
        : m_serverId(serverId)
        , m_account(account)
        , m_version(version)
        , m_nextGuestId(firstGuestId)
    {
        m_server.setRecording(false);
        m_server.setAutoReply([this](int c, const ScriptedGameServer::Frame& f) { handle(c, f); });
    }

    bool listen(quint16 port) { return m_server.listen(port); }
    quint16 port() const { return m_server.port(); }

private:
    struct Session {
        qint32 playerId = 0;
        QString salt1;
        QString salt2;
        bool loggedIn = false;
    };

    void handle(int c, const ScriptedGameServer::Frame& f)
    {
        Session& s = m_sessions[c];
        if (f.welcome) {
            s.playerId = m_nextGuestId++;
            s.salt1 = randomSalt();
            s.salt2 = randomSalt();
            s.loggedIn = false;
            m_server.sendPayload(c,
                PayloadBuilder(S_CONNECTED).i32(s.playerId).str(s.salt1).str(s.salt2).str(m_version).payload());
            note(QStringLiteral("server %1: connection %2 greeted").arg(m_serverId).arg(c));
            return;
        }
        try {
            felt::WireReader in(f.payload);
            const qint32 id = in.readInt();
            switch (id) {
            case C_PING:
                m_server.sendPayload(c, PayloadBuilder(S_PING).payload());
                break;
            case C_TIME:
                m_server.sendPayload(
                    c, PayloadBuilder(S_TIME).f64(double(QDateTime::currentMSecsSinceEpoch())).payload());
                break;
            case C_LOGIN:
                login(c, s, in);
                break;
            case C_LOGOUT:
                s.loggedIn = false;
                m_server.sendPayload(c, PayloadBuilder(S_LOGGED_OUT).i32(s.playerId).i32(0).payload());
                break;
            case 20: case 36: case 37: case 47: case 48: case 49: case 59: case 97: case 98: case 128:
            case 133: case 138: case 10113: case 13005:
                // The first-connection and per-login queries and the location reports:
                // accepted; the lists they ask for are empty here.
                break;
            default:
                if (!m_unhandled.contains(id)) {
                    m_unhandled.insert(id);
                    note(QStringLiteral("server %1: message %2 is not answered here").arg(m_serverId).arg(id));
                }
            }
        } catch (const felt::DecodeError& e) {
            note(QStringLiteral("server %1: malformed message dropped (%2)").arg(m_serverId).arg(e.what()));
        }
    }

    void login(int c, Session& s, felt::WireReader& in)
    {
        in.readInt(); // player id
        const QString digest = in.readString();
        in.readInt(); // login type
        in.readDouble();
        in.readDouble();
        const bool ok = !m_account.user.isEmpty()
            && digest == sha1Hex(s.salt1 + m_account.user + s.salt2 + sha1Hex(m_account.password));
        if (!ok) {
            m_server.sendPayload(c, PayloadBuilder(S_LOGIN_FAILED).payload());
            note(QStringLiteral("server %1: connection %2 login refused").arg(m_serverId).arg(c));
            return;
        }
        s.playerId = ACCOUNT_PLAYER_ID;
        s.loggedIn = true;
        m_server.sendPayload(c, PayloadBuilder(S_LOGGED_IN).i32(s.playerId).str(m_account.nickname).payload());
        note(QStringLiteral("server %1: connection %2 logged in as %3").arg(m_serverId).arg(c).arg(m_account.user));
    }

    ScriptedGameServer m_server;
    int m_serverId;
    Account m_account;
    QString m_version;
    qint32 m_nextGuestId;
    QHash<int, Session> m_sessions;
    QSet<qint32> m_unhandled;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("felt-devserver"));

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral(
        "Local server list and game servers for trying the client.\n"
        "The account also comes from FELT_DEV_USER and FELT_DEV_PASSWORD."));
    cli.addHelpOption();
    const QCommandLineOption userOpt(QStringLiteral("user"), QStringLiteral("User name to accept."), QStringLiteral("name"));
    const QCommandLineOption passwordOpt(
        QStringLiteral("password"), QStringLiteral("Password to accept (prefer FELT_DEV_PASSWORD)."), QStringLiteral("password"));
    const QCommandLineOption nicknameOpt(
        QStringLiteral("nickname"), QStringLiteral("Nickname reported at login (default: the user name)."), QStringLiteral("nickname"));
    const QCommandLineOption versionOpt(QStringLiteral("server-version"),
        QStringLiteral("Version reported in the greeting (default: the client's own)."), QStringLiteral("version"),
        felt::PHPConstants::VERSION);
    const QCommandLineOption serversOpt(
        QStringLiteral("servers"), QStringLiteral("Number of game servers, 1 or 2."), QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption listPortOpt(
        QStringLiteral("list-port"), QStringLiteral("Port of the list (default: any free one)."), QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption gamePortOpt(QStringLiteral("game-port"),
        QStringLiteral("Port of the first game server, the next one gets port+1 (default: any free ones)."),
        QStringLiteral("port"), QStringLiteral("0"));
    cli.addOptions({ userOpt, passwordOpt, nicknameOpt, versionOpt, serversOpt, listPortOpt, gamePortOpt });
    cli.process(app);

    Account account;
    account.user = cli.isSet(userOpt) ? cli.value(userOpt) : qEnvironmentVariable("FELT_DEV_USER");
    account.password = cli.isSet(passwordOpt) ? cli.value(passwordOpt) : qEnvironmentVariable("FELT_DEV_PASSWORD");
    account.nickname = cli.isSet(nicknameOpt) ? cli.value(nicknameOpt) : account.user;
    if (account.user.isEmpty())
        note(QStringLiteral("no user configured (--user or FELT_DEV_USER): every login is refused"));

    bool ok = false;
    const int count = cli.value(serversOpt).toInt(&ok);
    if (!ok || count < 1 || count > 2) {
        note(QStringLiteral("--servers must be 1 or 2"));
        return 2;
    }
    const quint16 listPort = quint16(cli.value(listPortOpt).toUShort());
    const quint16 gamePort = quint16(cli.value(gamePortOpt).toUShort());

    std::vector<std::unique_ptr<DevGameServer>> games;
    QList<ServerListServer::ServerEntry> entries;
    for (int i = 0; i < count; ++i) {
        const int serverId = i + 1;
        auto game = std::make_unique<DevGameServer>(serverId, account, cli.value(versionOpt), 100000 * serverId);
        if (!game->listen(gamePort == 0 ? 0 : quint16(gamePort + i))) {
            note(QStringLiteral("game server %1 cannot listen").arg(serverId));
            return 1;
        }
        entries.append({ serverId, QStringLiteral("Dev %1").arg(serverId), QStringLiteral("127.0.0.1"),
            int(game->port()), QStringLiteral("RUNNING") });
        games.push_back(std::move(game));
    }

    ServerListServer list;
    list.setJson(ServerListServer::networkJson(true, entries));
    if (!list.listen(listPort)) {
        note(QStringLiteral("the server list cannot listen"));
        return 1;
    }

    // scripts/run reads these lines.
    say(QStringLiteral("list-url %1").arg(list.listUrl()));
    for (const auto& e : entries)
        say(QStringLiteral("game-server %1 127.0.0.1:%2").arg(e.id).arg(e.port.toInt()));
    say(QStringLiteral("ready"));
    return app.exec();
}
