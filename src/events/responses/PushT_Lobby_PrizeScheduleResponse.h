#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>

namespace felt {

// The prize schedule that applies now (an id of the view's prizesSchedules).
struct PushT_Lobby_PrizeScheduleResponse : GameIDResponse {
    qint32 currentPrizeScheduleID = 0;

    PushT_Lobby_PrizeScheduleResponse() = default;
    // The identity of a whole tournament: table -1.
    PushT_Lobby_PrizeScheduleResponse(qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
    {
    }
};

} // namespace felt
