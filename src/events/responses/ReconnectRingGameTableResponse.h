/*
 * Carries the room, table, game and seat ids for one ring table in a plain value. It has no base
 * record, so it holds the game ids itself.
 */
#pragma once

#include <QString>
#include <QtGlobal>

namespace felt {

// A ring table the player is still seated at, to reopen.
struct ReconnectRingGameTableResponse {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 tableID = 0;
    qint32 gameTypeID = 0;
    qint32 gameTourneyID = 0;
    qint32 seatNumber = 0;
    qint32 tourneyID = 0;
    QString tableName;
    QString IP_Port;
    qint32 maxTablePlayers = 10;

    ReconnectRingGameTableResponse() = default;
    // The parameters don't follow field order: the two game ids come last. Neighbouring qint32
    // arguments convert silently, so a swapped pair still compiles.
    ReconnectRingGameTableResponse(qint32 roomTypeID_, qint32 roomID_, qint32 tableID_, qint32 seatNumber_, qint32 tourneyID_, const QString& tableName_, const QString& IP_Port_, qint32 maxTablePlayers_, qint32 gameTypeID_, qint32 gameTourneyID_)
        : roomTypeID(roomTypeID_)
        , roomID(roomID_)
        , tableID(tableID_)
        , gameTypeID(gameTypeID_)
        , gameTourneyID(gameTourneyID_)
        , seatNumber(seatNumber_)
        , tourneyID(tourneyID_)
        , tableName(tableName_)
        , IP_Port(IP_Port_)
        , maxTablePlayers(maxTablePlayers_)
    {
    }
};

} // namespace felt
