#pragma once

#include <QtGlobal>

namespace felt {

// A game server of the server list changed state; filled by the decoder.
struct GameServerStateChangeResponse {
    qint32 gameID = -1; // the server's id in the server list
    qint32 state = 0; // 0 down, 1 shutting down, 2 running
};

} // namespace felt
