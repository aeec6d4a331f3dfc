#pragma once

#include <QtGlobal>

namespace felt {

struct AdminIsTourneyOnGameServerResponse {
    qint32 tournamentID = 0;
    bool isTournamentOnGameServer = false;
};

} // namespace felt
