/*
 * Stateless wrappers, each passing one request code from Move and its arguments to a send helper
 * of MessageDispatcherBase. The order inside that inner call is the order in which the values are
 * handed on, and it can differ from the parameter order, as handHistory shows. The number in a
 * helper's name counts the integers besides the first: Two takes the player id and two more.
 */
#pragma once

#include "constants/Move.h"
#include "network/dispatch/MessageDispatcherBase.h"

namespace felt {

// Satellite tickets, hand histories and the tournament table information dialog.
struct MessageDispatcher_TicketsHistory : MessageDispatcherBase {
    static void viewSatelliteTicket(Nio* nio, qint32 playerID, qint32 satelliteTicketID)
    {
        playerIDIntHelper(nio, Move::c_t_viewSatelliteTicket, playerID, satelliteTicketID);
    }
    // Both ticket ids are qint32, so the compiler accepts them swapped; the player's own ticket
    // goes first, then the satellite ticket.
    static void viewPlayersSatelliteTicket(Nio* nio, qint32 playerID, qint32 playersSatelliteTicketID,
        qint32 satelliteTicketID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperFour(nio, Move::c_t_viewPlayersSatelliteTicket, playerID, playersSatelliteTicketID,
            satelliteTicketID, roomTypeID, roomID);
    }
    static void exchangeSatelliteTicket(Nio* nio, qint32 playerID, qint32 playersSatelliteTicketID,
        qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperThree(nio, Move::c_t_exchangeSatelliteTicket, playerID, playersSatelliteTicketID,
            roomTypeID, roomID);
    }
    static void getTourneysWSatelliteTicketAsEntranceType(Nio* nio, qint32 playerID, qint32 satelliteTicketID)
    {
        playerIDIntHelper(nio, Move::c_t_getTourneysWSatelliteTicketAsEntranceType, playerID, satelliteTicketID);
    }
    static void t_tourneyTableInfoDialog(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID)
    {
        playerIDIntHelperTwo(nio, Move::c_t_tourneyTableInfoDialog, playerID, gameTypeID, gameTourneyID);
    }
    // The table's ids first, the player id after them.
    static void handHistory(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
        double handNumber)
    {
        // The hand number is a double, which holds whole numbers exactly up to 2^53, far beyond
        // qint32.
        send(nio, Move::c_handHistory, gameTypeID, gameTourneyID, tableID, playerID, handNumber);
    }
    // start and end in seconds since the epoch.
    static void handHistoryForPeriod(Nio* nio, qint32 playerID, double start, double end, qint32 roomTypeID,
        qint32 roomID)
    {
        // As doubles, the two times are not bound by the qint32 limit of 2147483647 seconds.
        send(nio, Move::c_handHistoryForPeriod, playerID, start, end, roomTypeID, roomID);
    }
};

} // namespace felt
