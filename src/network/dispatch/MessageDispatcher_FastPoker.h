/*
 * Sends the requests of a fast-fold game, one message per call, with no state kept between calls.
 * Several methods take the player id first but pass the game type and game id ahead of it, so
 * parameter order and message order differ. Cash amounts arrive as doubles and are wrapped in
 * Money before they reach send.
 */
#pragma once

#include "constants/Move.h"
#include "network/dispatch/MessageDispatcherBase.h"

namespace felt {

// Requests of a fast-fold game; gameTourneyID holds the game's (pool's) id. Amounts are cash.
struct MessageDispatcher_FastPoker : MessageDispatcherBase {
    static void fastPoker_sitinSitOut(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, bool sitIn)
    {
        send(nio, Move::c_fastPoker_sitinSitOut, gameTypeID, gameTourneyID, playerID, sitIn);
    }
    static void fastPoker_leaveAfterGame(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, bool flag)
    {
        send(nio, Move::c_fastPoker_leaveAfterGame, gameTypeID, gameTourneyID, playerID, flag);
    }
    static void fastPoker_addChipsPopulateDialog(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID,
        bool autoTopOff)
    {
        send(nio, Move::c_fastPoker_addChipsPopulateDialog, gameTypeID, gameTourneyID, playerID, autoTopOff);
    }
    // Takes the player id third, unlike fastPoker_addChipsPopulateDialog, which takes it first.
    // The three ids are all qint32, so a call written in the other order compiles and puts them in
    // the wrong places.
    static void fastPoker_addChips(Nio* nio, qint32 gameTypeID, qint32 gameTourneyID, qint32 playerID, double amount,
        bool sitIn, bool autoTopOff)
    {
        send(nio, Move::c_fastPoker_addChips, gameTypeID, gameTourneyID, playerID, Money{amount}, sitIn, autoTopOff);
    }
    static void fastPoker_fastFold(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
        qint32 seat)
    {
        // The helper's first integer is the game type here, not the player. With playerID 7,
        // gameTypeID 2, gameTourneyID 40, tableID 5 and seat 3, the values go out as 2, 40, 5, 7,
        // 3.
        playerIDIntHelperFour(nio, Move::c_fastPoker_fastFold, gameTypeID, gameTourneyID, tableID, playerID, seat);
    }
    static void fastPoker_joinGame(Nio* nio, qint32 gameTypeID, qint32 gameTourneyID, qint32 playerID, double buyIn,
        bool autoTopOff)
    {
        send(nio, Move::c_fastPoker_joinGame, gameTypeID, gameTourneyID, playerID, Money{buyIn}, autoTopOff);
    }
    static void fastPoker_joinGamePopulateDialogRequest(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameID)
    {
        // The player id goes last, so the game type again fills the helper's leading position.
        playerIDIntHelperTwo(nio, Move::c_fastPoker_joinGamePopulateDialogRequest, gameTypeID, gameID, playerID);
    }
    // These three put the player id first.
    static void fastPoker_autoTopOff(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, bool flag)
    {
        send(nio, Move::c_fastPoker_autoTopOff, playerID, gameTypeID, gameTourneyID, flag);
    }
    static void fastPoker_showWinningHand(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, bool flag)
    {
        send(nio, Move::c_fastPoker_showWinningHand, playerID, gameTypeID, gameTourneyID, flag);
    }
    static void fastPoker_muckLosingHand(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, bool flag)
    {
        send(nio, Move::c_fastPoker_muckLosingHand, playerID, gameTypeID, gameTourneyID, flag);
    }
};

} // namespace felt
