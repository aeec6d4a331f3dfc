#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>
#include <QtGlobal>

namespace felt {

// A fast-fold join refused: all chips are on tables.
struct FastPoker_allChipsOnTableResponse : GameIDResponse {
    double tableMoney = 0;

    FastPoker_allChipsOnTableResponse() = default;
    FastPoker_allChipsOnTableResponse(qint32 gameTypeID_, qint32 gameTourneyID_, qint32 tableID_, double tableMoney_)
        : GameIDResponse(gameTypeID_, gameTourneyID_, tableID_)
        , tableMoney(tableMoney_)
    {
    }
};

} // namespace felt
