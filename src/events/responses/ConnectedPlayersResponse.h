#pragma once

#include <QtGlobal>

namespace felt {

// Statistics over all game servers; built by the connection manager
// (player counts: the largest over the servers; the others: their sum).
struct ConnectedPlayersResponse {
    qint32 ringGameTablesRunning = 0;
    qint32 connectedPlayers = 0;
    qint32 connectedRealPlayers = 0;
    qint32 fastPokerRingGameTablesRunning = 0;
    qint32 sitnGoes = 0;
    qint32 tournaments = 0;
    qint32 totalTables = 0;
    qint32 slotLottoGames = 0;
};

} // namespace felt
