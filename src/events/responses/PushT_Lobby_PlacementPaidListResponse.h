#pragma once

#include "events/responses/GameIDResponse.h"
#include "models/PlacementPaidModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// The whole list of paid places, replacing the one shown.
struct PushT_Lobby_PlacementPaidListResponse : GameIDResponse {
    QList<std::shared_ptr<PlacementPaidModel>> placementPaidList;

    PushT_Lobby_PlacementPaidListResponse() = default;
    // The identity of a whole tournament: table -1.
    PushT_Lobby_PlacementPaidListResponse(qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
    {
    }
};

} // namespace felt
