#pragma once

#include <QtGlobal>

namespace felt {

// A game server's new state: 0 down, 1 shutting down, 2 running.
struct GameServerStateChangeResponse {
    qint32 gameID = 0;
    qint32 state = 0;
};

} // namespace felt
