#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>

namespace felt {

// The break plan; breakState is a BreakState value, times in milliseconds.
struct PushT_Lobby_BreakingResponse : GameIDResponse {
    bool isBreaksInTourney = false;
    qint32 breakState = 0;
    double nextBreakTimeUntil = 0;
    double breakingForAmountOfTimeMS = 0;

    PushT_Lobby_BreakingResponse() = default;
    // The identity of a whole tournament: table -1.
    PushT_Lobby_BreakingResponse(qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
    {
    }
};

} // namespace felt
