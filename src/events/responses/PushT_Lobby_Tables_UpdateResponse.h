#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>

namespace felt {

// New player count and stacks of one table.
struct PushT_Lobby_Tables_UpdateResponse : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 updateTableID = 0;
    qint32 numPlayers = 0;
    double largestStack = 0;
    double smallestStack = 0;

    PushT_Lobby_Tables_UpdateResponse() = default;
    // The room, then the identity of a whole tournament: table -1.
    PushT_Lobby_Tables_UpdateResponse(qint32 roomType, qint32 room, qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
        , roomTypeID(roomType)
        , roomID(room)
    {
    }
};

} // namespace felt
