#include "view/bbj/BBJSubscription.h"

#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "network/ServerConnectionManager.h"

namespace felt {

void BBJSubscription::sendToAll() const
{
    // A copy: a send may not change the registry, but nothing here relies on that.
    const QList<ServerConnection*> connections = ServerConnectionManager::getConnections();
    for (ServerConnection* c : connections)
        sendOn(c);
}

void BBJSubscription::sendOn(ServerConnection* c) const
{
    if (!c || !c->isConnected)
        return;
    MessageDispatcher::bbj_addSubscription(c->nio, c->playerID, roomTypeID, roomID, gameTypeID, gameTourneyID, tableID);
}

} // namespace felt
