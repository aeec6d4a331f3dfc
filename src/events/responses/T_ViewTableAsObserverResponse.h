/*
 * Names one table to watch, its room and how to show it, in a plain value that a sender fills
 * once. The identity goes to the GameIDResponse base and the rest stays here.
 */
#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>

namespace felt {

// A running lobby screen asks to watch one of its tables.
struct T_ViewTableAsObserverResponse : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QString tableName;
    qint32 playersPerTable = 0;
    QString IP_Port;
    bool isSitnGo = false;

    T_ViewTableAsObserverResponse() = default;
    // Leaves the room ids and seat count at 0, both texts empty and isSitnGo false.
    T_ViewTableAsObserverResponse(qint32 gameType, qint32 tourney, qint32 table)
        : GameIDResponse(gameType, tourney, table)
    {
    }

    // Parameters share the members' names: inside the parentheses the parameter is meant.
    T_ViewTableAsObserverResponse(qint32 roomType, qint32 room, qint32 gameType, qint32 tourney, qint32 table,
                                  QString tableName, qint32 playersPerTable, QString IP_Port, bool isSitnGo)
        : GameIDResponse(gameType, tourney, table)
        , roomTypeID(roomType)
        , roomID(room)
        , tableName(std::move(tableName))
        , playersPerTable(playersPerTable)
        , IP_Port(std::move(IP_Port))
        , isSitnGo(isSitnGo)
    {
    }
};

} // namespace felt
