// felt-devserver: a local stand-in for the service, so the client can be tried without it.
// It serves the game-server list over plain HTTP on loopback and runs one or two game
// servers (DevGameServer): the session handshake and login, a lobby of ring tables and
// a fast-fold pool, and scripted tables that deal hands to the one account it accepts.
// The account comes from the command line or the environment; none is built in.

#include "DevAccountService.h"
#include "DevGameServer.h"
#include "DevHostileEntries.h"
#include "ServerListServer.h"

#include "PHPConstants.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <memory>

#include <unistd.h>

using felt::test::DevAccount;
using felt::test::DevAccountService;
using felt::test::DevHostileEntries;
using felt::test::DevGameServer;
using felt::test::DevPacing;
using felt::test::ServerListServer;

namespace {

// Flushed at once because standard output is block-buffered when it goes to a pipe: without the
// flush a program waiting for the ready line could wait until this one exits.
void say(const QString& line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Goes to standard error, which leaves standard output to the address lines that other programs
// parse.
void note(const QString& line)
{
    std::fprintf(stderr, "felt-devserver: %s\n", qPrintable(line));
}

// The console's commands, as --help lists them.
QString commandsHelp()
{
    // Built from the same table the console looks commands up in, so the help and the accepted
    // names agree. It serves both --help and the console's own help command.
    QStringList lines { QStringLiteral("Commands, one a line on the standard input while it runs:") };
    // The trim leaves each name at the very start of its line, and the pair of name and arguments
    // is padded to 22 columns before its help text. The console test searches for a newline, the
    // name and a space, so this layout matters.
    for (const DevGameServer::Command& c : DevGameServer::commands())
        lines << QStringLiteral("  %1 %2").arg(QString::fromLatin1(c.name), QString::fromLatin1(c.arguments)).trimmed()
                     .leftJustified(22)
                  + QString::fromLatin1(c.help);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Sets up in order of need: options, account, game servers, then the list that names their ports,
// and last the console and the printed addresses. Returns 2 for a bad --servers and 1 when a port
// cannot be opened; otherwise it runs until the event loop ends.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("felt-devserver"));

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral(
        "Local server list and game servers for trying the client.\n"
        "The account also comes from FELT_DEV_USER and FELT_DEV_PASSWORD.\n\n")
        + commandsHelp());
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
    const QCommandLineOption traceOpt(QStringLiteral("trace"), QStringLiteral("Log the id of every message received."));
    const QCommandLineOption quickOpt(QStringLiteral("quick"), QStringLiteral("Play the scripted hands at test speed."));
    const QCommandLineOption hostileOpt(QStringLiteral("hostile"),
        QStringLiteral("List bad entries and a silent server before the game servers."));
    cli.addOptions({ userOpt, passwordOpt, nicknameOpt, versionOpt, serversOpt, listPortOpt, gamePortOpt, quickOpt, traceOpt,
        hostileOpt });
    // For --help or an unknown option this call ends the process itself, before any port is
    // opened.
    cli.process(app);
    DevPacing pacing;
    if (cli.isSet(quickOpt))
        pacing = DevPacing { 20, 20, 200, 20 };

    DevAccount account;
    // An option that is given wins over the environment, even when its value is empty. The
    // nickname falls back to the user name, so it has to be worked out after it.
    account.user = cli.isSet(userOpt) ? cli.value(userOpt) : qEnvironmentVariable("FELT_DEV_USER");
    account.password = cli.isSet(passwordOpt) ? cli.value(passwordOpt) : qEnvironmentVariable("FELT_DEV_PASSWORD");
    account.nickname = cli.isSet(nicknameOpt) ? cli.value(nicknameOpt) : account.user;
    if (account.user.isEmpty())
        note(QStringLiteral("no user configured (--user or FELT_DEV_USER): only accounts signed up here can log in"));

    bool ok = false;
    const int count = cli.value(serversOpt).toInt(&ok);
    if (!ok || count < 1 || count > 2) {
        note(QStringLiteral("--servers must be 1 or 2"));
        return 2;
    }
    // Text that is no number, or one above 65535, converts to 0, which asks for any free port just
    // as the default does.
    const quint16 listPort = quint16(cli.value(listPortOpt).toUShort());
    const quint16 gamePort = quint16(cli.value(gamePortOpt).toUShort());

    // Sign-up, recovery and avatar on the web side; the game servers share its accounts.
    DevAccountService accounts(account);
    accounts.setDailyBonusAtLogin(true);
    // Declared after the accounts and so destroyed before them: each game server is handed a
    // pointer to that object.
    std::vector<std::unique_ptr<DevGameServer>> games;
    QList<ServerListServer::ServerEntry> entries;
    for (int i = 0; i < count; ++i) {
        const int serverId = i + 1;
        auto game = std::make_unique<DevGameServer>(serverId, account, cli.value(versionOpt), 100000 * serverId, pacing);
        game->setTrace(cli.isSet(traceOpt));
        game->setAccounts(&accounts);
        if (serverId == 1)
            game->setInvitationAfterLogin(cli.isSet(quickOpt) ? 3000 : 60000);
        // With --game-port 9000 the servers take 9000 and 9001. A zero is passed on as it is, or
        // the second server would ask for port 1 instead of a free one.
        if (!game->listen(gamePort == 0 ? 0 : quint16(gamePort + i))) {
            note(QStringLiteral("game server %1 cannot listen").arg(serverId));
            return 1;
        }
        // The port is read back from the listening server, since with 0 the number is known only
        // after listen() has succeeded.
        entries.append({ serverId, QStringLiteral("Dev %1").arg(serverId), QStringLiteral("127.0.0.1"),
            int(game->port()), QStringLiteral("RUNNING") });
        games.push_back(std::move(game));
    }

    ServerListServer list;
    // Lives until main returns, like the list beside it, and not just for the call that builds the
    // JSON.
    DevHostileEntries hostile;
    list.setJson(cli.isSet(hostileOpt) ? hostile.networkJson(entries) : ServerListServer::networkJson(true, entries));
    if (!list.listen(listPort)) {
        note(QStringLiteral("the server list cannot listen"));
        return 1;
    }

    // Has to follow list.listen(): the base URL contains the list's port, which may have been
    // picked a moment ago.
    accounts.setAvatarBase(list.baseUrl());
    list.setFormHandler([&accounts](const ServerListServer::Request& r, ServerListServer::Reply& reply) {
        return accounts.handleForm(r, reply);
    });

    // The console: each line a command for every game server, answered on stderr.
    QByteArray typed;
    // Watching the descriptor from the event loop lets the servers go on working while nobody
    // types; a blocking read would stop them all.
    QSocketNotifier console(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&console, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // At the end of the input the descriptor stays readable, so an enabled notifier would fire
        // without pause. The servers keep running without a console, as when the input is
        // /dev/null.
        if (n <= 0) {
            console.setEnabled(false); // the end of the input, or none to read
            return;
        }
        // A read may end in the middle of a line: "shut" followed by "down 45" and a newline still
        // makes one command.
        typed.append(buffer, qsizetype(n));
        // A line is a command; a line without its end is kept, but not beyond reason.
        for (qsizetype end; (end = typed.indexOf('\n')) >= 0;) {
            const QString line = QString::fromUtf8(typed.left(end)).trimmed();
            typed.remove(0, end + 1);
            if (line.isEmpty())
                continue;
            if (line.compare(QLatin1String("help"), Qt::CaseInsensitive) == 0) {
                note(commandsHelp());
                continue;
            }
            // A name missing from the table keeps everyServer true, so every game server gets the
            // line and gives its own answer.
            const QString name = line.section(QLatin1Char(' '), 0, 0).toLower();
            bool everyServer = true;
            for (const DevGameServer::Command& c : DevGameServer::commands())
                if (name == QLatin1String(c.name))
                    everyServer = c.everyServer;
            for (const auto& game : games) {
                // A command that is not for every server is offered to them in turn until one
                // reports through did that it carried it out. If server 1 could not, server 2 is
                // tried.
                bool did = true;
                const QString reply = game->command(line, &did);
                note(games.size() > 1 ? QStringLiteral("server %1: %2").arg(game->serverId()).arg(reply) : reply);
                if (did && !everyServer)
                    break; // the account's, done once
            }
        }
        // Checked after the complete lines are taken out, so the limit concerns just the
        // unfinished rest; a whole line of 3000 bytes in one read is still run.
        if (typed.size() > 1024)
            typed.clear();
    });

    // scripts/run reads these lines.
    say(QStringLiteral("list-url %1").arg(list.listUrl()));
    say(QStringLiteral("php-url %1").arg(list.phpUrl()));
    for (const auto& e : entries)
        say(QStringLiteral("game-server %1 127.0.0.1:%2").arg(e.id).arg(e.port.toInt()));
    // Printed last, when every port is open and every address is out, so a reader that sees it can
    // connect at once.
    say(QStringLiteral("ready"));
    return app.exec();
}
