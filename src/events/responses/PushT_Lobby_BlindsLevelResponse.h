#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>

namespace felt {

// The current and the next blind level; levelState is a LevelState value.
struct PushT_Lobby_BlindsLevelResponse : GameIDResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 levelState = 0;
    qint32 level = 0;
    // Chips for tournament game types, whole units otherwise (the decoder scales by game type).
    double ante = 0;
    double smallBlind = 0;
    double bigBlind = 0;
    bool isNextLevel = false;
    qint32 nextLevel = 0;
    double nextAnte = 0;
    double nextSmallBlind = 0;
    double nextBigBlind = 0;
    // Milliseconds.
    double nextLevelTimeUntil = 0;

    PushT_Lobby_BlindsLevelResponse() = default;
    // The room, then the identity of a whole tournament: table -1.
    PushT_Lobby_BlindsLevelResponse(qint32 roomType, qint32 room, qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
        , roomTypeID(roomType)
        , roomID(room)
    {
    }
};

} // namespace felt
