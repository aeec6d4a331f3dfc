#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>

namespace felt {

// The player was moved: tableID is the table left, moveToTableID the table joined.
struct T_MoveToTableResponse : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 playersPerTable = 0;
    // Address key of the connection that delivered the message.
    QString IP_Port;
    // Name of the new table.
    QString tableName;
    bool isSitnGo = false;
    QString tournamentName;
    qint32 moveToTableID = 0;

    T_MoveToTableResponse() = default;
    // The room, then the identity of one table.
    T_MoveToTableResponse(qint32 roomType, qint32 room, qint32 gameType, qint32 tourney, qint32 table)
        : GameIDResponse(gameType, tourney, table)
        , roomTypeID(roomType)
        , roomID(room)
    {
    }
};

} // namespace felt
