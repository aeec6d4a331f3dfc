#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>

namespace felt {

// Open a tournament table the player was seated at.
struct T_ViewTableResponse : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 playersPerTable = 0;
    // Address key of the connection that delivered the message.
    QString IP_Port;
    QString tableName;
    // From the game type, not the wire.
    bool isSitnGo = false;
    QString tournamentName;

    T_ViewTableResponse() = default;
    // The room, then the identity of one table.
    T_ViewTableResponse(qint32 roomType, qint32 room, qint32 gameType, qint32 tourney, qint32 table)
        : GameIDResponse(gameType, tourney, table)
        , roomTypeID(roomType)
        , roomID(room)
    {
    }
};

} // namespace felt
