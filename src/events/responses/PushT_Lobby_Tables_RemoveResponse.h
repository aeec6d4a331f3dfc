#pragma once

#include "events/responses/GameIDResponse.h"

#include <QList>
#include <QString>

namespace felt {

// Tables that closed.
struct PushT_Lobby_Tables_RemoveResponse : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QList<qint32> tablesIDs;

    PushT_Lobby_Tables_RemoveResponse() = default;
    // The room, then the identity of a whole tournament: table -1.
    PushT_Lobby_Tables_RemoveResponse(qint32 roomType, qint32 room, qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
        , roomTypeID(roomType)
        , roomID(room)
    {
    }
};

} // namespace felt
