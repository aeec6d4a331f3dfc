/*
 * Requests a room's reports, each by sending the asking player's id, the room type and the room
 * id, in that order, through an integer helper. Reports that zoom in on one player, tournament or
 * jackpot append that id as a last integer. The methods return nothing, so the data arrives
 * separately from the call.
 */
#pragma once

#include "constants/Move.h"
#include "network/dispatch/MessageDispatcherBase.h"

namespace felt {

// A room host's reports; each is answered by one compressed reply.
struct MessageDispatcher_RoomReports : MessageDispatcherBase {
    static void privateRoom_reporting(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_privateRoom_reporting, playerID, roomTypeID, roomID);
    }
    static void privateRooms_reporting_viewRakeDetail(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(
            nio, Move::c_privateRooms_reporting_viewRakeDetail, playerID, roomTypeID, roomID);
    }
    static void privateRooms_reporting_playersStats(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_privateRooms_reporting_playersStats, playerID, roomTypeID, roomID);
    }
    static void privateRooms_reporting_viewRakePlayerDetail(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 playerIDForResults)
    {
        // Two player ids travel: the first is the one asking, the last the one whose results are
        // wanted. Swapping them compiles.
        playerIDIntHelperThree(nio, Move::c_privateRooms_reporting_viewRakePlayerDetail, playerID, roomTypeID,
            roomID, playerIDForResults);
    }
    static void privateRooms_reporting_playerCashierHistory(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 playerIDForResults)
    {
        // The move constant ends in 2 although the method's name doesn't, so search for the
        // constant when tracing the reply.
        playerIDIntHelperThree(nio, Move::c_privateRooms_reporting_playerCashierHistory2, playerID,
            roomTypeID, roomID, playerIDForResults);
    }
    static void privateRooms_reporting_viewTourneyResults(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 tournamentID)
    {
        playerIDIntHelperThree(nio, Move::c_privateRooms_reporting_viewTourneyResults, playerID, roomTypeID,
            roomID, tournamentID);
    }
    static void privateRooms_reporting_viewBBJ(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 bbjID)
    {
        playerIDIntHelperThree(
            nio, Move::c_privateRooms_reporting_viewBBJ, playerID, roomTypeID, roomID, bbjID);
    }
};

} // namespace felt
