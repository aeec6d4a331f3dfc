#pragma once

#include "events/responses/GameIDResponse.h"

#include <QList>
#include <QString>

namespace felt {

// Entry i of entryIDsArray busted out with place i of placementsArray.
struct PushT_BustOutSetPlacementResponse : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QList<qint32> entryIDsArray;
    QList<qint32> placementsArray;

    PushT_BustOutSetPlacementResponse() = default;
    // The room, then the identity of a whole tournament: table -1.
    PushT_BustOutSetPlacementResponse(qint32 roomType, qint32 room, qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
        , roomTypeID(roomType)
        , roomID(room)
    {
    }
};

} // namespace felt
