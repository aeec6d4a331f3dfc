#pragma once

#include "events/responses/GameIDResponse.h"
#include "models/TableGridModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// Tables that started to play.
struct PushT_Lobby_Tables_AddResponse : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QList<std::shared_ptr<TableGridModel>> tables;

    PushT_Lobby_Tables_AddResponse() = default;
    // The room, then the identity of a whole tournament: table -1.
    PushT_Lobby_Tables_AddResponse(qint32 roomType, qint32 room, qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
        , roomTypeID(roomType)
        , roomID(room)
    {
    }
};

} // namespace felt
