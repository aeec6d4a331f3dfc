#pragma once

#include "events/responses/GameIDResponse.h"

#include <QList>
#include <QString>

namespace felt {

// New stacks: entry i of entryIDsArray has stack i of chipsArray; the statistics are after the change.
struct PushT_Lobby_ChipsResponse : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QList<qint32> entryIDsArray;
    QList<double> chipsArray;
    double largestStack = 0;
    double smallestStack = 0;
    double averageStack = 0;

    PushT_Lobby_ChipsResponse() = default;
    // The room, then the identity of a whole tournament: table -1.
    PushT_Lobby_ChipsResponse(qint32 roomType, qint32 room, qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
        , roomTypeID(roomType)
        , roomID(room)
    {
    }
};

} // namespace felt
