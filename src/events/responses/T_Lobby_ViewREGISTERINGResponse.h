#pragma once

#include "events/responses/T_Lobby_ViewTermsResponse.h"
#include "models/BuddyPlayerPlacementModel.h"

namespace felt {

// The lobby view of a tournament open for registration.
struct T_Lobby_ViewREGISTERINGResponse : T_Lobby_ViewTermsResponse {
    qint32 entrants = 0;
    qint32 entries = 0;
    qint32 placementsPaid = 0;
    qint32 numPlayers = 0;
    QList<std::shared_ptr<BuddyPlayerPlacementModel>> players;
    bool isRanked = false;

    using T_Lobby_ViewTermsResponse::T_Lobby_ViewTermsResponse;
};

} // namespace felt
