#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>

namespace felt {

// New guaranteed and current prize pool, in whole units.
struct PushT_Lobby_PrizePoolResponse : GameIDResponse {
    double guaranteedPrizePool = 0;
    double prizePool = 0;

    PushT_Lobby_PrizePoolResponse() = default;
    // The identity of a whole tournament: table -1.
    PushT_Lobby_PrizePoolResponse(qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
    {
    }
};

} // namespace felt
