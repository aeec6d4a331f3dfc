#pragma once

#include "events/responses/GameIDResponse.h"
#include "models/TableDetailGridModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// The entries seated at one table.
struct PushT_Lobby_Tables_DetailResponse : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 tableDetailTableID = 0;
    QList<std::shared_ptr<TableDetailGridModel>> players;

    PushT_Lobby_Tables_DetailResponse() = default;
    // The room, then the identity of a whole tournament: table -1.
    PushT_Lobby_Tables_DetailResponse(qint32 roomType, qint32 room, qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
        , roomTypeID(roomType)
        , roomID(room)
    {
    }
};

} // namespace felt
