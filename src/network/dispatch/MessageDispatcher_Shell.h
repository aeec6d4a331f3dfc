#pragma once

#include "constants/Move.h"
#include "network/dispatch/MessageDispatcherBase.h"

namespace felt {

// The lobby introduction, the per-login queries and the table checks after a wake-up.
struct MessageDispatcher_Shell : MessageDispatcherBase {
    static void t_lobby_tournamentIconKeys(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_t_lobby_tournamentIconKeys, playerID); }
    static void updateViewSubscription_RingGames(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID) { playerIDIntHelperTwo(nio, Move::c_updateViewSubscription_RingGames, playerID, roomTypeID, roomID); }
    static void updateViewSubscription_FastPokerRingGames(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID) { playerIDIntHelperTwo(nio, Move::c_updateViewSubscription_FastPokerRingGames, playerID, roomTypeID, roomID); }
    static void updateViewSubscription_SitnGoes(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID) { playerIDIntHelperTwo(nio, Move::c_updateViewSubscription_SitnGoes, playerID, roomTypeID, roomID); }
    static void updateViewSubscription_Tournaments(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID) { playerIDIntHelperTwo(nio, Move::c_updateViewSubscription_Tournaments, playerID, roomTypeID, roomID); }
    static void updateViewSubscription_SlotLottoGames(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID) { playerIDIntHelperTwo(nio, Move::c_updateViewSubscription_SlotLottoGames, playerID, roomTypeID, roomID); }
    static void miniStats(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_miniStats, playerID); }
    static void settings(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_settings, playerID); }
    static void dailyBonusQuery(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_dailyBonusQuery, playerID); }
    static void pushNotifications_tag_hasCreatedPRLeague(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_pushNotifications_tag_hasCreatedPRLeague, playerID); }
    static void tableCheckIfClosed(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 tournamentID, qint32 tableID) { playerIDIntHelperThree(nio, Move::c_tableCheckIfClosed, playerID, gameTypeID, tournamentID, tableID); }
    // The player id goes last here.
    static void viewTable(Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 tournamentID, qint32 tableID) { playerIDIntHelperThree(nio, Move::c_viewTable, gameTypeID, tournamentID, tableID, playerID); }
};

} // namespace felt
