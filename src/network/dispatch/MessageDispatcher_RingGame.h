/*
 * Sends the requests a player makes around a cash-table seat, each as a single call that pairs a
 * Move id with its values and hands them to a sending helper. Nothing is kept between calls and
 * nothing is returned, so the call itself says nothing about the outcome. The order of the values
 * is what a change must preserve: several requests put the table's ids ahead of the player id
 * although the C++ parameters start with the player, and one private function does that reordering
 * for the toggles that share it.
 */
#pragma once

#include "constants/Move.h"
#include "network/dispatch/MessageDispatcherBase.h"

namespace felt {

// Seat, add-chips and blind-settings requests of a ring table. Amounts are cash.
struct MessageDispatcher_RingGame : MessageDispatcherBase {
    static void ringGame_joinSeat(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
        qint32 seat)
    {
        // The player id, first in the signature, goes fourth here, just before the seat. All five
        // values are plain integers, so a swapped pair would still compile.
        playerIDIntHelperFour(nio, Move::c_ringGame_joinSeat, gameTypeID, gameTourneyID, tableID, playerID, seat);
    }
    static void ringGame_sitinSitOut(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID,
        qint32 tableID, qint32 seat, bool sitIn)
    {
        seatFlag(nio, Move::c_ringGame_sitinSitOut, playerID, gameTypeID, gameTourneyID, tableID, seat, sitIn);
    }
    static void ringGame_addChipsPopulateDialog(Nio* nio, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
        qint32 playerID, qint32 seat)
    {
        playerIDIntHelperFour(nio, Move::c_ringGame_addChipsPopulateDialog, gameTypeID, gameTourneyID, tableID,
            playerID, seat);
    }
    static void ringGame_addChips(Nio* nio, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID, qint32 playerID,
        qint32 seat, double amount, bool autoTopOff)
    {
        // Money marks the amount as cash, and the top-off choice travels in the same request as
        // the chips.
        send(nio, Move::c_ringGame_addChips, gameTypeID, gameTourneyID, tableID, playerID, seat, Money{amount},
            autoTopOff);
    }
    static void ringGame_leaveAfterHand(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID,
        qint32 tableID, qint32 seat, bool flag)
    {
        seatFlag(nio, Move::c_ringGame_leaveAfterHand, playerID, gameTypeID, gameTourneyID, tableID, seat, flag);
    }
    static void ringGame_sitinSitOutAfterHand(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID,
        qint32 tableID, qint32 seat, bool flag)
    {
        seatFlag(nio, Move::c_ringGame_sitinSitOutAfterHand, playerID, gameTypeID, gameTourneyID, tableID, seat, flag);
    }
    static void waitForBB(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
        qint32 seat, bool flag)
    {
        seatFlag(nio, Move::c_waitForBB, playerID, gameTypeID, gameTourneyID, tableID, seat, flag);
    }
    static void autoPostBlinds(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
        qint32 seat, bool flag)
    {
        seatFlag(nio, Move::c_autoPostBlinds, playerID, gameTypeID, gameTourneyID, tableID, seat, flag);
    }
    static void getTableBlindSettings(Nio* nio, qint32 playerID)
    {
        singleIntHelper(nio, Move::c_getTableBlindSettings, playerID);
    }
    static void updateTableBlindGlobalSettings(Nio* nio, qint32 playerID, bool autoPostBlinds, bool waitForBB,
        bool muckLosingHand, bool showWinningHand, bool autoTopOff)
    {
        // No table or seat id goes out, so the request names just the player. Inside this body the
        // parameters autoPostBlinds and waitForBB hide the methods of the same names.
        send(nio, Move::c_updateTableBlindGlobalSettings, playerID, autoPostBlinds, waitForBB, muckLosingHand,
            showWinningHand, autoTopOff);
    }
    // These three put the player id first.
    static void ringGame_autoTopOff(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID,
        qint32 tableID, qint32 seat, bool flag)
    {
        // Calls send directly because seatFlag would move the player id behind the table id.
        send(nio, Move::c_ringGame_autoTopOff, playerID, gameTypeID, gameTourneyID, tableID, seat, flag);
    }
    static void ringGame_muckLosingHand(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID,
        qint32 tableID, qint32 seat, bool flag)
    {
        send(nio, Move::c_ringGame_muckLosingHand, playerID, gameTypeID, gameTourneyID, tableID, seat, flag);
    }
    static void ringGame_showWinningHand(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID,
        qint32 tableID, qint32 seat, bool flag)
    {
        send(nio, Move::c_ringGame_showWinningHand, playerID, gameTypeID, gameTourneyID, tableID, seat, flag);
    }

private:
    // The table's ids, the player id, the seat and one flag.
    static void seatFlag(Nio* nio, qint32 id, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID,
        qint32 tableID, qint32 seat, bool flag)
    {
        // With player 7, game type 1, tourney 0, table 55, seat 3 and true coming in, the values
        // after the move id go out as 1, 0, 55, 7, 3, true.
        send(nio, id, gameTypeID, gameTourneyID, tableID, playerID, seat, flag);
    }
};

} // namespace felt
