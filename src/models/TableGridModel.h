#pragma once

#include <QtGlobal>

namespace felt {

// One table of a running tournament: its room, its identity, and its live counts.
struct TableGridModel {
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 gameTypeID = 0;
    qint32 gameTourneyID = 0;
    qint32 tableID = 0;
    double largestStack = 0;
    double smallestStack = 0;
    qint32 numPlayers = 0;

    TableGridModel() = default;
    TableGridModel(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
                   double largestStack, double smallestStack, qint32 numPlayers)
        : roomTypeID(roomTypeID)
        , roomID(roomID)
        , gameTypeID(gameTypeID)
        , gameTourneyID(gameTourneyID)
        , tableID(tableID)
        , largestStack(largestStack)
        , smallestStack(smallestStack)
        , numPlayers(numPlayers)
    {
    }
};

} // namespace felt
