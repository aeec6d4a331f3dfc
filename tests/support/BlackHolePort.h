#pragma once

#include <QTcpServer>
#include <QTcpSocket>

namespace felt::test {

// A loopback port where a connection never comes up, as behind a firewall
// that drops it: the port listens with no room for a waiting connection, one
// that is never accepted fills that room, and the system drops every later
// request to connect without an answer.
class BlackHolePort {
public:
    BlackHolePort();
    quint16 port() const { return m_server.serverPort(); }
    QString addressKey() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }

private:
    QTcpServer m_server;
    QTcpSocket m_filler;
};

} // namespace felt::test
