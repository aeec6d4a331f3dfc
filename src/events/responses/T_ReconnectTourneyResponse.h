#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>

namespace felt {

// The player is back in a tournament he had entered.
struct T_ReconnectTourneyResponse : GameIDResponse {
    // The player's entry is already out.
    bool isBustedOut = false;

    T_ReconnectTourneyResponse() = default;
    // The identity of a whole tournament: table -1.
    T_ReconnectTourneyResponse(qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
    {
    }
};

} // namespace felt
