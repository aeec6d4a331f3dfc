/*
 * Sends table requests over a given connection, each under its own Move code. The functions are
 * static and keep no state; they arrange their arguments and pass them to the send helpers of the
 * base class. Game, tourney and table ids go out first, then the player id, whatever order the
 * caller's parameters have.
 */
#pragma once

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "network/FrameWriter.h"
#include "network/dispatch/MessageDispatcherBase.h"

namespace felt {

// The table requests of the felt's controls, with the encoder's signatures.
struct TableWire : MessageDispatcherBase {
    static void doMove(Nio* nio, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID, qint32 seat, qint32 move,
        double amount, qint32 playerID, bool scale = true)
    {
        // Amounts in these games are chip counts, not money, so they skip the money conversion
        // below; scale false skips it for other games as well.
        const bool chips = GameConstants::isTournamentStructure(gameTypeID) || GameConstants::isSitnGoStructure(gameTypeID);
        send(nio, Move::c_doMove, gameTypeID, gameTourneyID, tableID, playerID, seat, move,
            (scale && !chips) ? Money{amount}.wire() : amount);
    }
    // The player id comes second here but last but one in doMove. Since all ids are qint32, a
    // mixed-up order still compiles.
    static void premove(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
        qint32 seat, qint32 option)
    {
        playerIDIntHelperFive(nio, Move::c_premove, gameTypeID, gameTourneyID, tableID, playerID, seat, option);
    }
    static void chat(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
        const QString& text)
    {
        send(nio, Move::c_chat, gameTypeID, gameTourneyID, tableID, playerID, text);
    }
    static void fastPoker_fastFold(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID,
        qint32 seat)
    {
        playerIDIntHelperFour(nio, Move::c_fastPoker_fastFold, gameTypeID, gameTourneyID, tableID, playerID, seat);
    }
    static void ringGame_sitinSitOut(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID,
        qint32 tableID, qint32 seat, bool sitIn)
    {
        // The helper carries integers, so the flag is turned into one first.
        playerIDIntHelperFive(nio, Move::c_ringGame_sitinSitOut, gameTypeID, gameTourneyID, tableID, playerID, seat,
            booleanToInt(sitIn));
    }
};

} // namespace felt
