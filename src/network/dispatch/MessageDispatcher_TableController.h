#pragma once

#include "constants/Move.h"
#include "network/dispatch/MessageDispatcherBase.h"

namespace felt {

// Requests the table controllers send themselves: resynchronisation and leaving.
// The table's three ids come first, the player id after them.
struct MessageDispatcher_TableController : MessageDispatcherBase {
    static void sync(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
    {
        playerIDIntHelperThree(nio, Move::c_sync, gameTypeID, gameTourneyID, tableID, playerID);
    }
    static void ringGame_leaveTable(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
    {
        playerIDIntHelperThree(nio, Move::c_ringGame_leaveTable, gameTypeID, gameTourneyID, tableID, playerID);
    }
    static void t_leaveTable(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
    {
        playerIDIntHelperThree(nio, Move::c_t_leaveTable, gameTypeID, gameTourneyID, tableID, playerID);
    }
    // A fast-fold pool: no table id, also while seated at a table of the pool.
    static void fastPoker_leaveGame(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID)
    {
        playerIDIntHelperTwo(nio, Move::c_fastPoker_leaveGame, gameTypeID, gameTourneyID, playerID);
    }
};

} // namespace felt
