#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>
#include <QtGlobal>

namespace felt {

// A ring-table join refused: all chips are on tables.
struct RingGame_Join_AllChipsOnTableResponse : GameIDResponse {
    double tableMoney = 0;

    RingGame_Join_AllChipsOnTableResponse() = default;
    RingGame_Join_AllChipsOnTableResponse(qint32 gameTypeID_, qint32 gameTourneyID_, qint32 tableID_, double tableMoney_)
        : GameIDResponse(gameTypeID_, gameTourneyID_, tableID_)
        , tableMoney(tableMoney_)
    {
    }
};

} // namespace felt
