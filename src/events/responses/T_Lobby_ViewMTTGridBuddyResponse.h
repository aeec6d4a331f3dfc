#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>

namespace felt {

// The quick view of a multi-table tournament for its long-press dialog.
struct T_Lobby_ViewMTTGridBuddyResponse : GameIDResponse {
    qint32 tournamentTypeID = 0;
    qint32 tournamentState = 0;
    double startDateTime = 0;
    double registationOpensDateTime = 0;
    qint32 enrolled = 0;
    qint32 entries = 0;
    QString tournamentName;
    QString tournamentDescription;

    T_Lobby_ViewMTTGridBuddyResponse() = default;
    // The identity of a whole tournament: table -1.
    T_Lobby_ViewMTTGridBuddyResponse(qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
    {
    }
};

} // namespace felt
