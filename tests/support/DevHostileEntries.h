#pragma once

#include "support/ServerListServer.h"

#include <QList>
#include <QTcpServer>

namespace felt::test {

// Server-list entries that a hostile list carries, put before the dev game
// servers so a person sees the client get past them: a port nothing listens
// on, a port out of range, a malformed address, an address given as an array,
// and a server that takes the connection and never greets.
class DevHostileEntries {
public:
    DevHostileEntries();
    // The list's JSON: the hostile entries first, then the given ones.
    QByteArray networkJson(const QList<ServerListServer::ServerEntry>& good) const;
    quint16 silentPort() const { return m_silent.serverPort(); }

private:
    QTcpServer m_silent; // accepts and says nothing
    quint16 m_deadPort = 0;
};

} // namespace felt::test
