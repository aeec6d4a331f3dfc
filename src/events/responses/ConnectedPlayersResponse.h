#pragma once

#include <QtGlobal>

namespace felt {

// Statistics over every game server: the two player counts are the largest of any
// server, the others the sums.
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
