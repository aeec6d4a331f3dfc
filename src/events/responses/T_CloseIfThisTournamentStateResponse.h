#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>

namespace felt {

// Lobby screens of this tournament in tournamentState close and open openTournamentState instead.
struct T_CloseIfThisTournamentStateResponse : GameIDResponse {
    qint32 tournamentState = 0;
    // -1: nothing opens.
    qint32 openTournamentState = -1;

    T_CloseIfThisTournamentStateResponse() = default;
    // The identity of a whole tournament: table -1.
    T_CloseIfThisTournamentStateResponse(qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
    {
    }
};

} // namespace felt
