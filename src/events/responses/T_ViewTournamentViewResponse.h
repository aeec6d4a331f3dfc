#pragma once

#include <QString>

namespace felt {

// A screen's request to the root container to open a tournament's lobby screen.
struct T_ViewTournamentViewResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 tournamentID = -1;
    qint32 gameTypeID = -1;
    qint32 tournamentTypeID = 0;
    qint32 tournamentState = 0;
    // Address key of the tournament's game server.
    QString IP_Port;
    QString tournamentName;
    // False when a lobby screen opens the screen of its new state in its own place.
    bool isFocusWindow = false;

    T_ViewTournamentViewResponse() = default;
    T_ViewTournamentViewResponse(qint32 roomTypeID, qint32 roomID, qint32 tournamentID, qint32 gameTypeID,
                                 qint32 tournamentTypeID, qint32 tournamentState, QString IP_Port, QString tournamentName, bool isFocusWindow)
        : roomTypeID(roomTypeID)
        , roomID(roomID)
        , tournamentID(tournamentID)
        , gameTypeID(gameTypeID)
        , tournamentTypeID(tournamentTypeID)
        , tournamentState(tournamentState)
        , IP_Port(std::move(IP_Port))
        , tournamentName(std::move(tournamentName))
        , isFocusWindow(isFocusWindow)
    {
    }
};

} // namespace felt
