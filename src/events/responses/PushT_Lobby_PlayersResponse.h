#pragma once

#include "events/responses/GameIDResponse.h"
#include "models/BuddyPlayerPlacementModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// A tournament's whole player list, replacing the one shown.
struct PushT_Lobby_PlayersResponse : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    QList<std::shared_ptr<BuddyPlayerPlacementModel>> players;

    PushT_Lobby_PlayersResponse() = default;
    // The room, then the identity of a whole tournament: table -1.
    PushT_Lobby_PlayersResponse(qint32 roomType, qint32 room, qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
        , roomTypeID(roomType)
        , roomID(room)
    {
    }
};

} // namespace felt
