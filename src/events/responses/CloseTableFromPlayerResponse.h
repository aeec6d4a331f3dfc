#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>
#include <QtGlobal>

namespace felt {

// The player closed a table (or left a fast-fold game); the root container closes its screen.
struct CloseTableFromPlayerResponse : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;

    CloseTableFromPlayerResponse() = default;
    CloseTableFromPlayerResponse(qint32 roomTypeID_, qint32 roomID_, qint32 gameTypeID_, qint32 gameTourneyID_, qint32 tableID_)
        : GameIDResponse(gameTypeID_, gameTourneyID_, tableID_)
        , roomTypeID(roomTypeID_)
        , roomID(roomID_)
    {
    }
};

} // namespace felt
