/*
 * Sends the requests of the slot lottery, for the host who sets games up as well as for the player
 * who funds, plays and leaves one. Requests made only of ids go through the integer helpers, while
 * those with text, flags, cash or wager lines call send. Most name the room by type and id and
 * then the game or table, and no state is kept between them.
 */
#pragma once

#include "constants/Move.h"
#include "models/SlotLotto_WagerModel.h"
#include "network/dispatch/MessageDispatcherBase.h"

#include <QList>

namespace felt {

// The slot lottery: creating and deleting a game, its payout tables, opening,
// moving money onto it, wagering, cashing out, and the room's lottery reports.
struct MessageDispatcher_SlotLotto : MessageDispatcherBase {
    static void slot_lotto_create_query(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_slot_lotto_create_query, playerID, roomTypeID, roomID);
    }
    static void slot_lotto_host_delete(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 slotLottoGameID)
    {
        playerIDIntHelperThree(
            nio, Move::c_slot_lotto_host_delete, playerID, roomTypeID, roomID, slotLottoGameID);
    }
    static void slot_lotto_longPress(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 slotLottoGameID)
    {
        playerIDIntHelperThree(
            nio, Move::c_slot_lotto_longPress, playerID, roomTypeID, roomID, slotLottoGameID);
    }
    static void slot_lotto_viewTable(
        Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID)
    {
        // Viewing addresses the table by game type and tourney id instead of the room pair used by
        // the neighbouring requests.
        playerIDIntHelperThree(
            nio, Move::c_slot_lotto_viewTable, playerID, gameTypeID, gameTourneyID, tableID);
    }
    static void slot_lotto_addCurrencyPopulateDialog(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 tableID)
    {
        playerIDIntHelperThree(
            nio, Move::c_slot_lotto_addCurrencyPopulateDialog, playerID, roomTypeID, roomID, tableID);
    }
    static void slot_lotto_cashout(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 tableID)
    {
        // No amount is sent, so the request names just the table to cash out.
        playerIDIntHelperThree(nio, Move::c_slot_lotto_cashout, playerID, roomTypeID, roomID, tableID);
    }
    static void slot_lotto_reporting(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_slot_lotto_reporting, playerID, roomTypeID, roomID);
    }
    static void slot_lotto_reporting_gameDetail(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 slotLottoGameID)
    {
        playerIDIntHelperThree(
            nio, Move::c_slot_lotto_reporting_gameDetail, playerID, roomTypeID, roomID, slotLottoGameID);
    }
    // Bets in units, scaled here; the prize tier is "TIER1", "TIER2" or "TIER3".
    static void slot_lotto_create(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID,
        const QString& tableName, bool is5CardGame, double minBet, double maxBet,
        const QString& slotLottoPrizeTier)
    {
        // The prize tier goes out as the text given, with no check here, so callers must pass one
        // of the three spellings exactly.
        send(nio, Move::c_slot_lotto_create, playerID, roomTypeID, roomID, tableName, is5CardGame,
            Money { minBet }, Money { maxBet }, slotLottoPrizeTier);
    }
    static void slot_lotto_addCurrency(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 tableID, double amount)
    {
        // The amount is in units: adding 12.5 is scaled to 1250 hundredths, so a caller must not
        // scale it first.
        send(nio, Move::c_slot_lotto_addCurrency, playerID, roomTypeID, roomID, tableID, Money { amount });
    }
    // Each line scales its own amount into the bytes; the lines themselves are left as they are.
    static void slot_lotto_wager_request(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID,
        qint32 tableID, const QList<SlotLotto_WagerModel>& lines)
    {
        // The whole list goes out in one request, and an empty list is handed on like any other.
        send(nio, Move::c_slot_lotto_wager_request, playerID, roomTypeID, roomID, tableID, lines);
    }
};

} // namespace felt
