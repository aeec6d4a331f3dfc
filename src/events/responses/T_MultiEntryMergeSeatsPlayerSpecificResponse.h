#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>

namespace felt {

// Two of the player's entries were merged: oldTableID's seat is given up.
struct T_MultiEntryMergeSeatsPlayerSpecificResponse : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 oldTableID = 0;
    qint32 moveToTableID = 0;
    qint32 playersPerTable = 0;
    // Name of the table the merged entry plays on.
    QString tableName;
    QString tournamentName;
    // Address key of the connection that delivered the message.
    QString IP_Port;

    T_MultiEntryMergeSeatsPlayerSpecificResponse() = default;
    // The room, then the identity of a whole tournament: table -1.
    T_MultiEntryMergeSeatsPlayerSpecificResponse(qint32 roomType, qint32 room, qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
        , roomTypeID(roomType)
        , roomID(room)
    {
    }
};

} // namespace felt
