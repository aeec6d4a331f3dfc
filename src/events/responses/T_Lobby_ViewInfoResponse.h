#pragma once

#include "events/responses/GameIDResponse.h"
#include "models/LobbyTournamentInfoModel.h"

#include <QString>

#include <memory>

namespace felt {

// The full definition of a tournament, for its settings screen.
struct T_Lobby_ViewInfoResponse : GameIDResponse {
    std::shared_ptr<LobbyTournamentInfoModel> model;

    T_Lobby_ViewInfoResponse() = default;
    // The identity of a whole tournament: table -1.
    T_Lobby_ViewInfoResponse(qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
    {
    }
};

} // namespace felt
