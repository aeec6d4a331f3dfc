/*
 * Takes the JSON that ServerListServer makes for the given servers and puts five unusable entries
 * in front of them. The constructor settles two local ports first, since two of the entries point
 * at them.
 */
#include "support/DevHostileEntries.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace felt::test {

DevHostileEntries::DevHostileEntries()
{
    // Listening without a port number lets the system choose a free one. Closing the probe leaves
    // a number that was just valid but has no listener.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    m_deadPort = probe.serverPort();
    probe.close();
    m_silent.listen(QHostAddress::LocalHost);
}

QByteArray DevHostileEntries::networkJson(const QList<ServerListServer::ServerEntry>& good) const
{
    QJsonDocument doc = QJsonDocument::fromJson(ServerListServer::networkJson(true, good));
    QJsonObject root = doc.object();
    // Address and port are QJsonValue so that an entry can carry the wrong type, such as an array.
    const auto entry = [](int id, const QString& name, const QJsonValue& ip, const QJsonValue& port) {
        return QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("name"), name }, { QStringLiteral("IP"), ip },
            { QStringLiteral("port"), port }, { QStringLiteral("state"), QStringLiteral("RUNNING") } };
    };
    QJsonArray servers {
        entry(91, QStringLiteral("Dead port"), QStringLiteral("127.0.0.1"), int(m_deadPort)),
        entry(92, QStringLiteral("Port out of range"), QStringLiteral("127.0.0.1"), 99999999),
        entry(93, QStringLiteral("Malformed address"), QStringLiteral("[::1"), 9003),
        entry(94, QStringLiteral("Address as an array"), QJsonArray { QStringLiteral("127.0.0.1") }, 9004),
        entry(95, QStringLiteral("Silent"), QStringLiteral("127.0.0.1"), int(m_silent.serverPort())),
    };
    for (const QJsonValue& v : root.value(QStringLiteral("GameServers")).toArray())
        servers.append(v);
    // Replaces the array under its key; the rest of the root stays as it was.
    root.insert(QStringLiteral("GameServers"), servers);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace felt::test
