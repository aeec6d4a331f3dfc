/*
 * Loads the list of game servers as JSON, checks it and keeps it in static fields that the whole
 * client shares. loadGameServerNetwork() empties the list and starts a request; its reply goes
 * through parseJSONStringFromServer(), which fills the fields, and an event then tells how it
 * went. Entries are found later by their address key, which create_IP_Port() builds and
 * parse_IP_Port() splits again. State notices from a server change an entry in place.
 */
#include "network/GameServerNetwork.h"

#include "events/ConnectionEventDispatcher.h"
#include "network/Timing.h"
#include "util/URLRequestHelper.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcServerList, "felt.network.serverlist", QtWarningMsg)

namespace felt {

namespace {

// Gives a JSON value as text. Whole numbers below 9.0e15, which a double holds exactly, are
// written with all their digits, so 1700000000000 doesn't turn into exponent form. Null, a missing
// key, an array or an object gives a null string.
QString textOf(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// NaN stands for "no number". It compares unequal to everything and isn't finite, so the callers'
// tests refuse it without a separate flag.
double numberOf(const QJsonValue& v)
{
    if (v.isDouble())
        return v.toDouble();
    if (v.isString()) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (ok)
            return d;
    }
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    return std::numeric_limits<double>::quiet_NaN();
}

// Loose equality with 1: the number 1, the text "1", true.
bool looselyOne(const QJsonValue& v)
{
    if (v.isString() && v.toString().trimmed().isEmpty())
        return false;
    return numberOf(v) == 1.0;
}

// A port as the list gives it: a whole number (or its digits) from 1 to 65535.
QString portOf(const QJsonValue& v)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        return (d >= 1 && d <= 65535 && d == std::floor(d)) ? QString::number(int(d)) : QString();
    }
    if (v.isString()) {
        const QString t = v.toString().trimmed();
        bool ok = false;
        const uint p = t.toUInt(&ok);
        // toUInt() alone would also take a sign, as in "+80". The result is printed from the
        // number, so "0080" becomes "80" and gives the same address key.
        const bool digits = !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
        return (ok && digits && p >= 1 && p <= 65535) ? QString::number(p) : QString();
    }
    return {};
}

} // namespace

bool GameServerNetwork::isUsableAddress(const QString& host, const QString& port)
{
    bool ok = false;
    const uint p = port.toUInt(&ok);
    if (!ok || p < 1 || p > 65535 || host.isEmpty() || host.size() > 253)
        return false;
    if (host.startsWith(u'[')) {
        if (!host.endsWith(u']'))
            return false;
        // QHostAddress is given the text without brackets, so "[::1]" is checked as "::1"; a
        // bracketed IPv4 address is refused.
        const QHostAddress a(host.mid(1, host.size() - 2));
        return a.protocol() == QAbstractSocket::IPv6Protocol;
    }
    // An IPv4 address or a host name; anything else (an unbracketed IPv6 address,
    // spaces, a path) would make an address key that can't be split back.
    return std::all_of(host.begin(), host.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.'
            || c == u'-' || c == u'_';
    });
}

// Built at the first call and shared by all callers, so the pauses go on growing from one failed
// load to the next until reset() is called on it.
Backoff& GameServerNetwork::reloadBackoff()
{
    static Backoff b(RELOAD_CAP_MS);
    return b;
}

void GameServerNetwork::loadGameServerNetwork(const QString& url, bool dispatchEvents)
{
    // The flag is static and read when the reply comes, not when the request starts: a second load
    // begun meanwhile decides for both whether events are raised.
    isDispatchEvents = dispatchEvents;
    GameServers.clear();
    // The time makes each address different, so a cache doesn't answer with an old list. A url
    // that has a query already is extended with "&".
    const QString address = url + (url.contains(u'?') ? u'&' : u'?') + QStringLiteral("nocache=")
        + QString::number(Timing::nowMs());
    auto* request = new URLRequestHelper(
        address,
        [](const QString& text) {
            const bool ok = parseJSONStringFromServer(text);
            if (!isDispatchEvents)
                return;
            if (ok)
                ConnectionEventDispatcher::dispatch_GAME_SERVER_LIST_LOADED();
            else
                ConnectionEventDispatcher::dispatch_ERROR_LOADING_GAME_SERVER_LIST();
        },
        [] {
            if (isDispatchEvents)
                ConnectionEventDispatcher::dispatch_ERROR_LOADING_GAME_SERVER_LIST();
        });
    // A whole-request deadline: a list trickled in never ends the silence time-out.
    Timer* deadline = Timing::createTimer(request);
    deadline->setSingleShot(true);
    // The request is also the context object of this connection, so the handler isn't run once the
    // request has been destroyed.
    QObject::connect(deadline, &Timer::timeout, request, [request] {
        qCWarning(lcServerList) << "server list unfinished after" << LIST_DEADLINE_MS << "ms; given up";
        request->giveUp();
    });
    deadline->start(LIST_DEADLINE_MS);
}

bool GameServerNetwork::parseJSONStringFromServer(const QString& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    // For a text that isn't a JSON object this is an empty object, so the lookups below give
    // undefined values and the check after them refuses the text.
    const QJsonObject root = doc.object();
    const QJsonValue network = root.value(QStringLiteral("GameServerNetwork"));
    const QJsonValue servers = root.value(QStringLiteral("GameServers"));
    if (error.error != QJsonParseError::NoError || !doc.isObject() || !network.isObject() || !servers.isArray()) {
        qCDebug(lcServerList) << "server list response is not a server list";
        GameServers.clear();
        return false;
    }
    const QJsonObject n = network.toObject();
    isAcceptingConnections = looselyOne(n.value(QStringLiteral("isAcceptingConnections")));
    downForMaintenanceMessage = textOf(n.value(QStringLiteral("downForMaintenanceMessage")));
    connectionMessage = textOf(n.value(QStringLiteral("connectionMessage")));
    maintenanceFinishedDateTime = textOf(n.value(QStringLiteral("maintenanceFinishedDateTime")));
    maintenanceFinishedDateTimeMS = numberOf(n.value(QStringLiteral("maintenanceFinishedDateTimeMS")));

    // Filled apart from GameServers and assigned at the end, so the shared list changes in one
    // step.
    QList<GameServer> list;
    const QJsonArray entries = servers.toArray();
    qsizetype index = -1;
    for (const QJsonValue& e : entries) {
        // Counts skipped entries too, so the number in the log is the position in the list
        // received.
        ++index;
        const QJsonObject o = e.toObject();
        const QJsonValue ip = o.value(QStringLiteral("IP"));
        const QString host = ip.isString() ? ip.toString().trimmed() : QString();
        const QString port = portOf(o.value(QStringLiteral("port")));
        if (!e.isObject() || !isUsableAddress(host, port)) {
            qCWarning(lcServerList) << "server list entry" << index << "is not a server address; skipped";
            continue;
        }
        // Tested after the address check, so unusable entries don't use up places: with 5 bad
        // entries among 37, all 32 good ones are kept.
        if (list.size() == MAX_SERVERS_USED) {
            qCWarning(lcServerList) << "server list has more than" << MAX_SERVERS_USED
                                    << "servers; the rest are not used";
            break;
        }
        GameServer s;
        const double id = numberOf(o.value(QStringLiteral("id")));
        // The range is tested before the cast, as converting a double that doesn't fit a qint32 is
        // undefined. An id of 3000000000, or one that isn't a number, becomes 0.
        s.id = (std::isfinite(id) && std::fabs(id) <= 2147483647.0) ? qint32(id) : 0;
        s.name = textOf(o.value(QStringLiteral("name")));
        s.IP_Port = create_IP_Port(host, port);
        s.state = textOf(o.value(QStringLiteral("state")));
        list.append(s);
    }
    GameServers = list;
    return true;
}

// The pointer leads into GameServers, so it must not be kept across a load, a clear() or any other
// change of the list.
GameServer* GameServerNetwork::getGameServer(const QString& ipPort)
{
    for (GameServer& s : GameServers)
        if (s.IP_Port == ipPort)
            return &s;
    return nullptr;
}

QString GameServerNetwork::stateText(qint32 noticeState)
{
    switch (noticeState) {
    case 0:
        return GameServer::DOWN;
    case 1:
        return GameServer::SHUTTING_DOWN;
    case 2:
        return GameServer::RUNNING;
    default:
        return {};
    }
}

bool GameServerNetwork::setStateOfServer(qint32 id, qint32 noticeState)
{
    // An unknown notice value ends here with the list untouched; otherwise only the first entry
    // with the id is changed.
    const QString text = stateText(noticeState);
    if (text.isEmpty())
        return false;
    for (GameServer& s : GameServers) {
        if (s.id == id) {
            s.state = text;
            return true;
        }
    }
    return false;
}

void GameServerNetwork::clear()
{
    GameServers.clear();
}

QString GameServerNetwork::create_IP_Port(const QString& host, const QString& port)
{
    if (host.startsWith(u'['))
        return host + port;
    return host + u':' + port;
}

std::pair<QString, QString> GameServerNetwork::parse_IP_Port(const QString& ipPort)
{
    if (ipPort.startsWith(u'[')) {
        const qsizetype close = ipPort.indexOf(u']');
        if (close < 0)
            return { ipPort, QString() };
        return { ipPort.left(close + 1), ipPort.mid(close + 1) };
    }
    const qsizetype colon = ipPort.indexOf(u':');
    if (colon < 0)
        return { ipPort, QString() };
    return { ipPort.left(colon), ipPort.mid(colon + 1) };
}

void GameServerNetwork::reset()
{
    isAcceptingConnections = false;
    downForMaintenanceMessage = QString();
    connectionMessage = QString();
    maintenanceFinishedDateTime = QString();
    maintenanceFinishedDateTimeMS = 0;
    GameServers.clear();
    isDispatchEvents = true;
    reloadBackoff().reset();
}

} // namespace felt
