/*
 * Adds two amounts to the identity of one table. Both are doubles passed side by side, table money
 * first, so the order of arguments alone keeps them apart.
 */
#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>
#include <QtGlobal>

namespace felt {

// A ring-table join refused for lack of funds.
struct RingGame_Join_InsufficientFundsResponse : GameIDResponse {
    double tableMoney = 0;
    double availableMoney = 0;

    RingGame_Join_InsufficientFundsResponse() = default;
    RingGame_Join_InsufficientFundsResponse(qint32 gameTypeID_, qint32 gameTourneyID_, qint32 tableID_, double tableMoney_, double availableMoney_)
        : GameIDResponse(gameTypeID_, gameTourneyID_, tableID_)
        , tableMoney(tableMoney_)
        , availableMoney(availableMoney_)
    {
    }
};

} // namespace felt
