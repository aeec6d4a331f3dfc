#pragma once

#include <QString>

namespace felt {

// One tournament that accepts or awards a satellite ticket kind, filled by the decoder.
struct T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel {
    qint32 satelliteID = 0;
    // The tournament's own game server, named by the message: only ever looked up among open
    // connections, never connected to.
    QString IP_PORT;
    qint32 tournamentID = 0;
    qint32 tournamentTypeID = 0;
    qint32 gameTypeID = 0;
    qint32 tournamentState = 0;
    qint32 entries = 0;
    qint32 minPlayers = 0;
    qint32 maxPlayers = 0;
    qint32 startTourneyStateID = 0;
    // Milliseconds since the epoch.
    double t_startconditiontype_mtt____startTime = 0;
    qint32 t_startconditiontype_sitngo____players = 0;
    QString tournamentName;
};

} // namespace felt
