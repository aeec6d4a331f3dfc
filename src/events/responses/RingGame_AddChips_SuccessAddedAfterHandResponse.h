/*
 * Has the same shape as RingGame_AddChips_SuccessResponse; the separate type alone tells a
 * receiver that the chips are still to come, not already on the table.
 */
#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>
#include <QtGlobal>

namespace felt {

// Chips will be added after the hand.
struct RingGame_AddChips_SuccessAddedAfterHandResponse : GameIDResponse {
    double amount = 0;

    RingGame_AddChips_SuccessAddedAfterHandResponse() = default;
    RingGame_AddChips_SuccessAddedAfterHandResponse(qint32 gameTypeID_, qint32 gameTourneyID_, qint32 tableID_, double amount_)
        : GameIDResponse(gameTypeID_, gameTourneyID_, tableID_)
        , amount(amount_)
    {
    }
};

} // namespace felt
