#pragma once

#include <QtGlobal>

namespace felt {

class ServerConnection;

// The jackpot subscription of one view: sent on every connection that has
// finished its handshake, and again on each new game-server handshake. The
// server never acknowledges it; -1 in the table ids means the whole room.
struct BBJSubscription {
    qint32 roomTypeID = -1;
    qint32 roomID = -1;
    qint32 gameTypeID = -1;
    qint32 gameTourneyID = -1;
    qint32 tableID = -1;

    // Once on each connected connection.
    void sendToAll() const;
    void sendOn(ServerConnection* connection) const;
};

} // namespace felt
