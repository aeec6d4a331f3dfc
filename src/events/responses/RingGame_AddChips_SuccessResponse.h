/*
 * Reports one amount for one table, whose identity sits in the GameIDResponse base; the amount is
 * 0 in a default-built record.
 */
#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>
#include <QtGlobal>

namespace felt {

// Chips were added.
struct RingGame_AddChips_SuccessResponse : GameIDResponse {
    double amount = 0;

    RingGame_AddChips_SuccessResponse() = default;
    RingGame_AddChips_SuccessResponse(qint32 gameTypeID_, qint32 gameTourneyID_, qint32 tableID_, double amount_)
        : GameIDResponse(gameTypeID_, gameTourneyID_, tableID_)
        , amount(amount_)
    {
    }
};

} // namespace felt
