#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>
#include <QtGlobal>

namespace felt {

// Adding chips refused: the stack is at the maximum buy-in.
struct RingGame_AddChips_MaxBuyinAlreadyResponse : GameIDResponse {
    double maxBuyIn = 0;

    RingGame_AddChips_MaxBuyinAlreadyResponse() = default;
    RingGame_AddChips_MaxBuyinAlreadyResponse(qint32 gameTypeID_, qint32 gameTourneyID_, qint32 tableID_, double maxBuyIn_)
        : GameIDResponse(gameTypeID_, gameTourneyID_, tableID_)
        , maxBuyIn(maxBuyIn_)
    {
    }
};

} // namespace felt
