// The dev server's console: each command makes something happen now that a
// person trying the client would otherwise wait for or never meet.
#include "DevGameServer.h"

#include "constants/Move.h"

#include <QDateTime>

#include <cmath>

namespace felt::test {

namespace {

// Wall-clock milliseconds since the epoch, the unit m_shutdownAt is kept in; a double holds such a
// count exactly.
double now() { return double(QDateTime::currentMSecsSinceEpoch()); }

// How long the announced maintenance keeps the servers down, by its two parts.
constexpr double SHUTDOWN_DOWNTIME_MS = 15 * 60e3;
// shutdownConflicts adds both parts to the shutdown time, so the servers count as down for 30
// minutes in all.
constexpr double SHUTDOWN_MAINTENANCE_MS = 15 * 60e3;

} // namespace

// What help prints. runCommand compares the names by itself, so a row added here needs a branch
// there too, or the command is listed and then answered as unknown.
const QList<DevGameServer::Command>& DevGameServer::commands()
{
    static const QList<Command> all = {
        { "help", "", "lists these commands" },
        { "shutdown", "MINUTES|off",
            "announces a maintenance shutdown in MINUTES minutes (off takes it back); the servers stay up" },
        { "late", "", "a scripted player enters the running re-entry tournament late (a table opens when every seat is taken)" },
        { "full", "", "the tournaments open for registration fill up with scripted players (registering is then refused)" },
        { "start", "", "the multi-table tournaments open for registration start now" },
        { "level", "", "every running tournament moves to its next blind level (re-entries close after theirs)" },
        { "tidy", "", "the finished tournaments leave the lists now, as they do a while after their end" },
        { "jackpot", "", "the next hand at the Home Game's table is a bad beat that hits its live jackpot" },
        { "invite", "", "another host's invitation to a room reaches the account now", false },
        { "join", "", "a scripted player joins the account's room and one its league (whose pot grows)", false },
        { "drop", "", "drops every connection as a lost network would (the client connects and logs in again)" },
        { "bonus", "", "pays the account its daily bonus now, as its first login of a day does", false },
        { "ad", "[SECONDS]", "the tournament tables where the account sits show an ad before their next hand" },
        { "gold", "AMOUNT", "sets the account's gold (to try what is refused for the want of it)", false },
    };
    return all;
}

// The reply is the text to show; did may be null. It starts as true, and runCommand sets it itself
// only for bonus, invite, join and the commands that go through tourneys; the others tell their
// result in the text alone.
QString DevGameServer::command(const QString& line, bool* did)
{
    bool done = true;
    const QString reply = runCommand(line, done);
    if (did)
        *did = done;
    return reply;
}

// Tries the names one after another and returns from the first that matches. The name may be in
// any case, words after the first argument are ignored, and a blank line gives an empty reply.
QString DevGameServer::runCommand(const QString& line, bool& did)
{
    const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    const QString name = words.first().toLower();
    // Empty when the word is missing: shutdown and gold then fail to read a number and explain
    // themselves, while ad takes it as no length given.
    const QString argument = words.value(1);
    // The account's players logged in here, each once, with their connections.
    QHash<qint32, QList<int>> players;
    // Grouping by player keeps a payment from repeating: a player with two connections open is
    // paid one bonus, and both connections hear of it.
    for (int c : loggedInConnections())
        players[m_sessions.value(c).playerId].append(c);
    if (name == QLatin1String("help")) {
        QStringList out;
        // A command without arguments leaves two spaces before the dash; simplified() makes them
        // one, so the row reads "help - lists these commands".
        for (const Command& c : commands())
            out << QStringLiteral("%1 %2 - %3")
                       .arg(QString::fromLatin1(c.name), QString::fromLatin1(c.arguments), QString::fromLatin1(c.help))
                       .simplified();
        return out.join(QLatin1Char('\n'));
    }
    if (name == QLatin1String("shutdown")) {
        if (argument.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0) {
            // Any value that isn't above zero takes the announcement back.
            announceShutdown(-1);
            return QStringLiteral("the shutdown is off");
        }
        bool ok = false;
        const double minutes = argument.toDouble(&ok);
        if (!ok || !(minutes > 0) || minutes > 7 * 24 * 60)
            return QStringLiteral("shutdown: give the minutes until it (up to a week), or off");
        announceShutdown(minutes);
        // Reads the time announceShutdown has just stored, so it has to come after that call.
        return QStringLiteral("a shutdown is announced for %1")
            .arg(QDateTime::fromMSecsSinceEpoch(qint64(m_shutdownAt)).toString(Qt::ISODate));
    }
    if (name == QLatin1String("bonus")) {
        did = !players.isEmpty();
        if (!did)
            return QStringLiteral("nobody is logged in here");
        for (auto it = players.cbegin(); it != players.cend(); ++it) {
            // Called once per player, outside the loop over connections, because the call itself
            // pays; the inner loop only passes the same bytes on.
            const QByteArray paid = accounts().payDailyBonus(it.key());
            for (int c : it.value())
                m_server.sendPayload(c, paid);
        }
        return QStringLiteral("the daily bonus is paid: %1 chips and %2 gold")
            .arg(DevAccountService::DAILY_BONUS_CHIPS).arg(DevAccountService::DAILY_BONUS_GOLD);
    }
    if (name == QLatin1String("gold")) {
        bool ok = false;
        const double amount = argument.toDouble(&ok);
        // Zero is allowed here, as an empty purse is a case worth trying; the negated test refuses
        // "nan" too.
        if (!ok || !(amount >= 0) || amount > 1e9)
            return QStringLiteral("gold: give the amount the account is to hold");
        // Kept to whole hundredths: 12.346 becomes 1235 / 100 = 12.35. This needs nobody logged
        // in, as it goes to the wallet of m_account and not to the sessions.
        accounts().wallets().of(m_account.playerID).gold = std::round(amount * 100) / 100;
        // The screens that show the balances hear them.
        WireReader nothing { QByteArray() };
        // Has the account service handle c_miniStats as if each connection had asked, with an
        // empty message; the lambda carries its answers to the client. The wallet must be set
        // before this, or the old balance goes out.
        for (auto it = players.cbegin(); it != players.cend(); ++it)
            for (int c : it.value())
                accounts().handleMessage(c, Move::c_miniStats, nothing, it.key(),
                    [this](int to, const QByteArray& p) { m_server.sendPayload(to, p); });
        return QStringLiteral("the account holds %1 gold").arg(amount);
    }
    if (name == QLatin1String("ad")) {
        bool ok = true;
        // ok starts as true because the empty argument skips toInt; it then passes 0 to showAds. A
        // given 30 goes on as 30000 ms.
        const int seconds = argument.isEmpty() ? 0 : argument.toInt(&ok);
        if (!ok || seconds < 0 || seconds > 600)
            return QStringLiteral("ad: give its length in seconds (up to 600), or nothing");
        const int tables = m_tournaments->showAds(seconds * 1000);
        return tables ? QStringLiteral("%1 table(s) show an ad before their next hand").arg(tables)
                      : QStringLiteral("the account sits at no tournament table here");
    }
    if (name == QLatin1String("jackpot")) {
        const int rooms = m_rooms->badBeatNextHand();
        return rooms ? QStringLiteral("the next hand at %1 room table(s) is a bad beat").arg(rooms)
                     : QStringLiteral("no room table has a live jackpot and two scripted players");
    }
    if (name == QLatin1String("invite")) {
        did = !players.isEmpty();
        if (!did)
            return QStringLiteral("nobody is logged in here");
        m_rooms->inviteNow(loggedInConnections());
        return QStringLiteral("an invitation is sent");
    }
    if (name == QLatin1String("join")) {
        const QString room = m_rooms->joinNow();
        // Tried even when the room took nobody, and one success of the two is enough for did. The
        // name of the side that took nobody is blank in the reply.
        const QString league = m_rooms->joinNow(DevRoomsLeagues::hostedLeagueID(m_serverId));
        did = !room.isEmpty() || !league.isEmpty();
        return did ? QStringLiteral("%1 joined the room, %2 the league").arg(room, league)
                   : QStringLiteral("nobody left to join");
    }
    if (name == QLatin1String("drop")) {
        // Counted before the drop, so that the reply tells how many there were.
        const int open = int(openConnections().size());
        dropConnections();
        return QStringLiteral("%1 connection(s) dropped").arg(open);
    }
    // Turns the count a tournament command returns into both results: did, which it sets through
    // the reference, and the reply. A count of 0 means nothing was there to act on.
    const auto tourneys = [&](int n, const char* what) {
        did = n > 0;
        return n ? QStringLiteral("%1 tournament(s) %2").arg(n).arg(QString::fromLatin1(what))
                 : QStringLiteral("no tournament to do that to");
    };
    if (name == QLatin1String("full"))
        return tourneys(m_tournaments->fillUp(), "filled up");
    if (name == QLatin1String("start"))
        return tourneys(m_tournaments->startNow(), "started");
    if (name == QLatin1String("level"))
        return tourneys(m_tournaments->nextLevel(), "at their next level");
    if (name == QLatin1String("tidy"))
        return tourneys(m_tournaments->tidy(), "left the lists");
    if (name == QLatin1String("late")) {
        const int took = m_tournaments->enterLate();
        return took ? QStringLiteral("%1 tournament(s) took a late entry").arg(took)
                    : QStringLiteral("no running tournament takes late entries now");
    }
    // Reached only when no branch above has matched.
    return QStringLiteral("unknown command %1 (help lists them)").arg(name);
}

// Takes in connections that haven't logged in yet, so a shutdown notice reaches them as well.
// Sessions whose connection is no longer open are passed over.
QList<int> DevGameServer::openConnections() const
{
    QList<int> out;
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it)
        if (m_server.isOpen(it.key()))
            out.append(it.key());
    return out;
}

QList<int> DevGameServer::loggedInConnections() const
{
    QList<int> out;
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it)
        if (it->loggedIn && m_server.isOpen(it.key()))
            out.append(it.key());
    return out;
}

// Sets or clears the one scheduled shutdown. m_shutdownAt is 0 when there is none, and the views,
// the status and shutdownConflicts all test for that. A second announcement replaces the first and
// restarts the timer.
void DevGameServer::announceShutdown(double minutes)
{
    m_shutdownAt = minutes > 0 ? std::round(now() + minutes * 60e3) : 0;
    // The timer takes an int of milliseconds, whose limit is about 2.147e9; the cap at 2e9 (some
    // 23 days) keeps the cast in range. A week is 6.048e8, well below it.
    if (m_shutdownAt > 0)
        m_shutdownTimer.start(int(std::min(minutes * 60e3, 2e9)));
    else
        m_shutdownTimer.stop();
    // Only the yes or no is pushed. A client gets the times by asking, which shutdownView answers.
    for (int c : openConnections())
        m_server.sendPayload(c, PayloadBuilder(Move::s_scheduledShutdown_status).boolean(m_shutdownAt > 0).payload());
}

// All four fields are written in either case, with zeros when nothing is scheduled, so the message
// keeps one layout.
QByteArray DevGameServer::shutdownView() const
{
    PayloadBuilder p(Move::s_scheduledShutdown_view);
    const bool scheduled = m_shutdownAt > 0;
    p.boolean(scheduled).f64(m_shutdownAt).f64(scheduled ? SHUTDOWN_DOWNTIME_MS : 0);
    p.f64(scheduled ? SHUTDOWN_MAINTENANCE_MS : 0);
    return p.payload();
}

// With a shutdown at 12:00, a start from 11:00 up to just before 12:30 conflicts, and 12:30 itself
// is free again. Without a shutdown nothing conflicts.
bool DevGameServer::shutdownConflicts(double startMs) const
{
    // A game may not start within the hour before the shutdown, nor while the servers are down.
    return m_shutdownAt > 0 && startMs >= m_shutdownAt - 3600e3
        && startMs < m_shutdownAt + SHUTDOWN_DOWNTIME_MS + SHUTDOWN_MAINTENANCE_MS;
}

} // namespace felt::test
