/*
 * Carries three money amounts next to the game's identity, all 0 by default.
 */
#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>
#include <QtGlobal>

namespace felt {

// A fast-fold join refused for lack of funds.
struct FastPoker_insufficentFundsResponse : GameIDResponse {
    double availableMoney = 0;
    double tableMoney = 0;
    double neededMoney = 0;

    FastPoker_insufficentFundsResponse() = default;
    // The three amounts are adjacent doubles, so the order available, table, needed matters: a
    // swapped pair still compiles.
    FastPoker_insufficentFundsResponse(qint32 gameTypeID_, qint32 gameTourneyID_, qint32 tableID_, double availableMoney_, double tableMoney_, double neededMoney_)
        : GameIDResponse(gameTypeID_, gameTourneyID_, tableID_)
        , availableMoney(availableMoney_)
        , tableMoney(tableMoney_)
        , neededMoney(neededMoney_)
    {
    }
};

} // namespace felt
