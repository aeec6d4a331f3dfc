#pragma once

#include "events/responses/GameIDResponse.h"

#include <QString>

namespace felt {

// The offer to re-enter after busting out, while re-entries are left.
struct T_ReentryPlayerBustedOutResponse : GameIDResponse {
    qint32 numRentriesAllowed = 0;
    qint32 hisUsedReentries = 0;
    // Address key of the connection that delivered the message.
    QString IP_PORT;

    T_ReentryPlayerBustedOutResponse() = default;
    // The identity of a whole tournament: table -1.
    T_ReentryPlayerBustedOutResponse(qint32 gameType, qint32 tourney)
        : GameIDResponse(gameType, tourney, -1)
    {
    }
};

} // namespace felt
