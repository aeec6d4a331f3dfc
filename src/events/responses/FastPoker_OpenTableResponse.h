#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>
#include <QtGlobal>

namespace felt {

// A fast-fold game opened a table for the hero (table id -1 while waiting or sitting out).
struct FastPoker_OpenTableResponse : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QString gameName;

    FastPoker_OpenTableResponse() = default;
    FastPoker_OpenTableResponse(qint32 roomTypeID_, qint32 roomID_, qint32 gameTypeID_, qint32 gameTourneyID_, qint32 tableID_, const QString& gameName_)
        : GameIDResponse(gameTypeID_, gameTourneyID_, tableID_)
        , roomTypeID(roomTypeID_)
        , roomID(roomID_)
        , gameName(gameName_)
    {
    }
};

} // namespace felt
