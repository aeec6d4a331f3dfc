/*
 * Sends the table controllers' requests through whichever sender is current.
 * TableRequests::instance() returns the replacement given to setInstance, or else the network
 * sender, which finds the connection by the table's key and passes its nio and player ID to
 * MessageDispatcher with the caller's IDs.
 */
#include "controllers/TableRequests.h"

#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"

namespace felt {

namespace {
// The connection registered under the table's key, when it is connected.
ServerConnection* connectedTo(const QString& IP_Port)
{
    ServerConnection* c = ServerConnectionManager::getConnection(IP_Port);
    return c && c->isConnected ? c : nullptr;
}

class NetworkTableRequests final : public TableRequests {
public:
    void sync(const QString& ip, qint32 g, qint32 t, qint32 b) override
    {
        // The lookup is repeated for each request and its result isn't kept, so a connection
        // registered anew under the same key serves the next call.
        if (ServerConnection* c = connectedTo(ip))
            MessageDispatcher::sync(c->nio, c->playerID, g, t, b);
    }
    void ringGame_leaveTable(const QString& ip, qint32 g, qint32 t, qint32 b) override
    {
        if (ServerConnection* c = connectedTo(ip))
            MessageDispatcher::ringGame_leaveTable(c->nio, c->playerID, g, t, b);
    }
    void t_leaveTable(const QString& ip, qint32 g, qint32 t, qint32 b) override
    {
        if (ServerConnection* c = connectedTo(ip))
            MessageDispatcher::t_leaveTable(c->nio, c->playerID, g, t, b);
    }
    void fastPoker_leaveGame(const QString& ip, qint32 g, qint32 t) override
    {
        if (ServerConnection* c = connectedTo(ip))
            MessageDispatcher::fastPoker_leaveGame(c->nio, c->playerID, g, t);
    }
};

NetworkTableRequests g_network;
TableRequests* g_current = nullptr;
} // namespace

TableRequests& TableRequests::instance()
{
    return g_current ? *g_current : g_network;
}

// Later instance() calls dereference this pointer, so a replacement must stay alive until another
// one or nullptr is set.
void TableRequests::setInstance(TableRequests* requests)
{
    g_current = requests;
}

} // namespace felt
