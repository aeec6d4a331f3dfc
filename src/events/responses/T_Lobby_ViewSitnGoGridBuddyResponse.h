#pragma once

#include "events/responses/GameIDResponse.h"
#include "models/BuddyPlayerPlacementModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// The player list of a sit-and-go for its long-press dialog.
struct T_Lobby_ViewSitnGoGridBuddyResponse : GameIDResponse {
    QList<std::shared_ptr<BuddyPlayerPlacementModel>> players;

    T_Lobby_ViewSitnGoGridBuddyResponse() = default;
    // The identity of a whole tournament: table -1.
    T_Lobby_ViewSitnGoGridBuddyResponse(qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
    {
    }
};

} // namespace felt
