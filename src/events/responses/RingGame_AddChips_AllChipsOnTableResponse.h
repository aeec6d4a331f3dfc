/*
 * Ties a refused chip request to one table through the GameIDResponse base and adds a single
 * amount, which stays 0 in a default-built record.
 */
#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>
#include <QtGlobal>

namespace felt {

// Adding chips refused: all chips are on tables.
struct RingGame_AddChips_AllChipsOnTableResponse : GameIDResponse {
    double tableMoney = 0;

    RingGame_AddChips_AllChipsOnTableResponse() = default;
    RingGame_AddChips_AllChipsOnTableResponse(qint32 gameTypeID_, qint32 gameTourneyID_, qint32 tableID_, double tableMoney_)
        : GameIDResponse(gameTypeID_, gameTourneyID_, tableID_)
        , tableMoney(tableMoney_)
    {
    }
};

} // namespace felt
