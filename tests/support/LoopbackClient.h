#pragma once

// What a loopback test needs of its client: a connection greeted by a
// scripted game server as the running app's connections are, and the fields
// of the frames it sent.
#include "ScriptedGameServer.h"

#include "constants/Move.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"
#include "wire/WireReader.h"

#include <QTest>
#include <QtEndian>

namespace felt::test {

// Adds the connection to the connection manager (which owns it) and connects;
// null if it isn't connected within 5 s.
inline ServerConnection* connectGreeted(ScriptedGameServer& server, qint32 playerID)
{
    auto* connection = new ServerConnection(server.addressKey(), "test", ServerConnection::LOGIN_TYPE_MOBILE_DEV, "1.0");
    ServerConnectionManager::add(connection);
    connection->connect();
    if (!server.waitForConnections(1))
        return nullptr;
    server.sendPayload(0, PayloadBuilder(Move::s_connected).i32(playerID).str("s1").str("s2").str("1.0").payload());
    if (!QTest::qWaitFor([connection] { return connection->isConnected; }, 5000))
        return nullptr;
    return connection;
}

// The index-th whole number of a payload, the message id being the 0th.
inline qint32 intAt(const QByteArray& payload, int index) { return qFromBigEndian<qint32>(payload.constData() + 4 * index); }

// The fields of a sent frame after its message id.
inline WireReader fieldsOf(const ScriptedGameServer::Frame& f)
{
    WireReader r(f.payload);
    r.readInt();
    return r;
}

} // namespace felt::test
