#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>

namespace felt {

// A registration, unregistration or re-entry succeeded.
struct T_RegisterUnregisterResponse : GameIDResponse {
    // The player holds at least one entry after the change.
    bool isPlayerJoined = false;

    T_RegisterUnregisterResponse() = default;
    // The identity of a whole tournament: table -1.
    T_RegisterUnregisterResponse(qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
    {
    }
};

} // namespace felt
