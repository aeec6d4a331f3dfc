/*
 * Carries two money amounts next to the game's identity, both 0 by default.
 */
#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>
#include <QtGlobal>

namespace felt {

// A fast-fold buy-in above the maximum.
struct FastPoker_moreThanMaxBuyinResponse : GameIDResponse {
    double gameMoney = 0;
    double maxBuyin = 0;

    FastPoker_moreThanMaxBuyinResponse() = default;
    // Both amounts are doubles, so gameMoney_ must come before maxBuyin_; a swap still compiles.
    FastPoker_moreThanMaxBuyinResponse(qint32 gameTypeID_, qint32 gameTourneyID_, qint32 tableID_, double gameMoney_, double maxBuyin_)
        : GameIDResponse(gameTypeID_, gameTourneyID_, tableID_)
        , gameMoney(gameMoney_)
        , maxBuyin(maxBuyin_)
    {
    }
};

} // namespace felt
