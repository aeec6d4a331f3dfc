#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>

namespace felt {

// New counts of players, entries and tables, total and still in.
struct PushT_Lobby_RemainingEntrantsAndTablesResponse : GameIDResponse {
    qint32 entrants = 0;
    qint32 remainingEntrants = 0;
    qint32 entries = 0;
    qint32 remainingEntries = 0;
    qint32 remainingTables = 0;

    PushT_Lobby_RemainingEntrantsAndTablesResponse() = default;
    // The identity of a whole tournament: table -1.
    PushT_Lobby_RemainingEntrantsAndTablesResponse(qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
    {
    }
};

} // namespace felt
