#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>
#include <QtGlobal>

namespace felt {

// Chips were added to a fast-fold stack (now or after the hand).
struct FastPoker_addChipsSuccessResponse : GameIDResponse {
    double amount = 0;
    bool isAddChipsAfterHand = false;

    FastPoker_addChipsSuccessResponse() = default;
    FastPoker_addChipsSuccessResponse(qint32 gameTypeID_, qint32 gameTourneyID_, qint32 tableID_, double amount_, bool isAddChipsAfterHand_)
        : GameIDResponse(gameTypeID_, gameTourneyID_, tableID_)
        , amount(amount_)
        , isAddChipsAfterHand(isAddChipsAfterHand_)
    {
    }
};

} // namespace felt
