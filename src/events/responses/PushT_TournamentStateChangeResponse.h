#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>

namespace felt {

// A tournament entered a new state.
struct PushT_TournamentStateChangeResponse : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 tournamentState = 0;

    PushT_TournamentStateChangeResponse() = default;
    // The room, then the identity of a whole tournament: table -1.
    PushT_TournamentStateChangeResponse(qint32 roomType, qint32 room, qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
        , roomTypeID(roomType)
        , roomID(room)
    {
    }
};

} // namespace felt
