#pragma once

#include "constants/Move.h"
#include "network/dispatch/MessageDispatcherBase.h"

namespace felt {

// Requests at a tournament or sit-and-go table.
struct MessageDispatcher_TourneyTable : MessageDispatcherBase {
    // The player id comes fourth here, after the table's ids.
    static void t_timeoutSoFolding_ImBack(Nio* nio, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
        qint32 playerID, qint32 seat)
    {
        playerIDIntHelperFour(nio, Move::c_t_timeoutSoFolding_ImBack, gameTypeID, gameTourneyID, tableID, playerID, seat);
    }
    static void t_tourneyTableMiniView(Nio* nio, qint32 a, qint32 b, qint32 c, qint32 d)
    {
        playerIDIntHelperThree(nio, Move::c_t_tourneyTableMiniView, a, b, c, d);
    }
};

} // namespace felt
