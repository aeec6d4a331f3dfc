// The dev server's console: each command makes something happen now that a
// person trying the client would otherwise wait for or never meet.
#include "DevGameServer.h"

#include "constants/Move.h"

#include <QDateTime>

#include <cmath>

namespace felt::test {

namespace {

double now() { return double(QDateTime::currentMSecsSinceEpoch()); }

// How long the announced maintenance keeps the servers down, by its two parts.
constexpr double SHUTDOWN_DOWNTIME_MS = 15 * 60e3;
constexpr double SHUTDOWN_MAINTENANCE_MS = 15 * 60e3;

} // namespace

const QList<DevGameServer::Command>& DevGameServer::commands()
{
    static const QList<Command> all = {
        { "help", "", "lists these commands" },
        { "shutdown", "MINUTES|off",
            "announces a maintenance shutdown in MINUTES minutes (off takes it back); the servers stay up" },
    };
    return all;
}

QString DevGameServer::command(const QString& line)
{
    const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    const QString name = words.first().toLower();
    const QString argument = words.value(1);
    if (name == QLatin1String("help")) {
        QStringList out;
        for (const Command& c : commands())
            out << QStringLiteral("%1 %2 - %3")
                       .arg(QString::fromLatin1(c.name), QString::fromLatin1(c.arguments), QString::fromLatin1(c.help))
                       .simplified();
        return out.join(QLatin1Char('\n'));
    }
    if (name == QLatin1String("shutdown")) {
        if (argument.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0) {
            announceShutdown(-1);
            return QStringLiteral("the shutdown is off");
        }
        bool ok = false;
        const double minutes = argument.toDouble(&ok);
        if (!ok || !(minutes > 0) || minutes > 7 * 24 * 60)
            return QStringLiteral("shutdown: give the minutes until it (up to a week), or off");
        announceShutdown(minutes);
        return QStringLiteral("a shutdown is announced for %1")
            .arg(QDateTime::fromMSecsSinceEpoch(qint64(m_shutdownAt)).toString(Qt::ISODate));
    }
    return QStringLiteral("unknown command %1 (help lists them)").arg(name);
}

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

void DevGameServer::announceShutdown(double minutes)
{
    m_shutdownAt = minutes > 0 ? std::round(now() + minutes * 60e3) : 0;
    if (m_shutdownAt > 0)
        m_shutdownTimer.start(int(std::min(minutes * 60e3, 2e9)));
    else
        m_shutdownTimer.stop();
    for (int c : openConnections())
        m_server.sendPayload(c, PayloadBuilder(Move::s_scheduledShutdown_status).boolean(m_shutdownAt > 0).payload());
}

QByteArray DevGameServer::shutdownView() const
{
    PayloadBuilder p(Move::s_scheduledShutdown_view);
    const bool scheduled = m_shutdownAt > 0;
    p.boolean(scheduled).f64(m_shutdownAt).f64(scheduled ? SHUTDOWN_DOWNTIME_MS : 0);
    p.f64(scheduled ? SHUTDOWN_MAINTENANCE_MS : 0);
    return p.payload();
}

bool DevGameServer::shutdownConflicts(double startMs) const
{
    // A game may not start within the hour before the shutdown, nor while the servers are down.
    return m_shutdownAt > 0 && startMs >= m_shutdownAt - 3600e3
        && startMs < m_shutdownAt + SHUTDOWN_DOWNTIME_MS + SHUTDOWN_MAINTENANCE_MS;
}

} // namespace felt::test
