#pragma once

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "network/dispatch/MessageDispatcherBase.h"

#include <cmath>

namespace felt {

// Requests about one open table: viewing it, the hero's moves and premoves, chat.
struct MessageDispatcher_TablePlay : MessageDispatcherBase {
    static void viewTable(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
    {
        playerIDIntHelperThree(nio, Move::c_viewTable, gameTypeID, gameTourneyID, tableID, playerID);
    }
    // The amount is in display units: hundredths on the wire for ring and fast-fold
    // tables when scale is set; tournament chips and unscaled values go as given.
    static void doMove(Nio* nio, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID, qint32 seat, qint32 move,
        double amount, qint32 playerID, bool scale = true)
    {
        send(nio, Move::c_doMove, gameTypeID, gameTourneyID, tableID, playerID, seat, move,
            doMoveAmount(gameTypeID, amount, scale));
    }
    static double doMoveAmount(qint32 gameTypeID, double amount, bool scale)
    {
        const bool chips = GameConstants::isTournamentStructure(gameTypeID) || GameConstants::isSitnGoStructure(gameTypeID);
        return (scale && !chips) ? Money{amount}.wire() : amount;
    }
    static void chat(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
        const QString& text)
    {
        send(nio, Move::c_chat, gameTypeID, gameTourneyID, tableID, playerID, text);
    }
    static void tableCheckIfClosed(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
    {
        playerIDIntHelperThree(nio, Move::c_tableCheckIfClosed, playerID, gameTypeID, gameTourneyID, tableID);
    }
    static void findAvailableSeat(Nio* nio, qint32 playerID, qint32 value)
    {
        playerIDIntHelper(nio, Move::c_findAvailableSeat, playerID, value);
    }
    // option: 0 none, 1 fold, 2 check or fold, 3 check or call.
    static void premove(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
        qint32 seat, qint32 option)
    {
        playerIDIntHelperFive(nio, Move::c_premove, gameTypeID, gameTourneyID, tableID, playerID, seat, option);
    }
};

} // namespace felt
