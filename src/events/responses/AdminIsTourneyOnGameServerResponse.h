#pragma once

#include <QtGlobal>

namespace felt {

// Whether a tournament runs on this game server; built by the decoder.
struct AdminIsTourneyOnGameServerResponse {
    qint32 tournamentID = -1;
    bool isTournamentOnGameServer = false;

    AdminIsTourneyOnGameServerResponse() = default;
    AdminIsTourneyOnGameServerResponse(qint32 tournamentID, bool isTournamentOnGameServer)
        : tournamentID(tournamentID)
        , isTournamentOnGameServer(isTournamentOnGameServer)
    {
    }
};

} // namespace felt
