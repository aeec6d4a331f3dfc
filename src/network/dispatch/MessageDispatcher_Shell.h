#pragma once

#include "constants/Move.h"
#include "network/dispatch/MessageDispatcherBase.h"

namespace felt {

// The table checks after a wake-up (the lobby and per-login queries live in their own families).
struct MessageDispatcher_Shell : MessageDispatcherBase {
    static void tableCheckIfClosed(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 tournamentID, qint32 tableID) { playerIDIntHelperThree(nio, Move::c_tableCheckIfClosed, playerID, gameTypeID, tournamentID, tableID); }
    // The player id goes last here.
    static void viewTable(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 tournamentID, qint32 tableID) { playerIDIntHelperThree(nio, Move::c_viewTable, gameTypeID, tournamentID, tableID, playerID); }
};

} // namespace felt
