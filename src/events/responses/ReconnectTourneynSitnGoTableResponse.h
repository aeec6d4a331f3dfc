#pragma once

#include <QString>

namespace felt {

// Reopen a tournament or sit-and-go table the player sits at.
struct ReconnectTourneynSitnGoTableResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 tableID = 0;
    qint32 gameTypeID = 0;
    qint32 gameTourneyID = 0;
    qint32 seatNumber = 0;
    qint32 tourneyID = 0;
    QString tournamentName;
    QString tableName;
    // Address key of the connection that delivered the message.
    QString IP_Port;
    qint32 maxTablePlayers = 0;
    // From the game type, not the wire.
    bool isSitnGo = false;
};

} // namespace felt
