#pragma once

#include <QtGlobal>

namespace felt {

// The identity of one table, or of a whole tournament (tableID -1). Ring tables carry
// tournament id -1. Table events on the bus are routed by these three ids.
struct GameIDResponse {
    qint32 gameTypeID = -1;
    qint32 gameTourneyID = -1;
    qint32 tableID = -1;

    GameIDResponse() = default;
    GameIDResponse(qint32 gameType, qint32 tourney, qint32 table)
        : gameTypeID(gameType)
        , gameTourneyID(tourney)
        , tableID(table)
    {
    }
    virtual ~GameIDResponse() = default;

    // Exact match: -1 matches only -1.
    bool isMatch(const GameIDResponse& other) const
    {
        return gameTypeID == other.gameTypeID && gameTourneyID == other.gameTourneyID && tableID == other.tableID;
    }
};

} // namespace felt
