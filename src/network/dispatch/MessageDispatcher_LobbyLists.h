/*
 * Sends the lobby's subscription requests and a few single queries, one message per call. Each
 * kind of list has its own Move constant, while the arguments are the same player, room type and
 * room id. Nothing here remembers which lists are subscribed, so that bookkeeping belongs to the
 * caller.
 */
#pragma once

#include "constants/Move.h"
#include "network/dispatch/MessageDispatcherBase.h"

namespace felt {

// Lobby list subscriptions of one room, the icon legend, a ring table's detail and play-now.
struct MessageDispatcher_LobbyLists : MessageDispatcherBase {
    static void updateViewSubscription_RingGames(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_updateViewSubscription_RingGames, playerID, roomTypeID, roomID);
    }
    static void updateViewSubscription_FastPokerRingGames(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_updateViewSubscription_FastPokerRingGames, playerID, roomTypeID, roomID);
    }
    static void updateViewSubscription_SitnGoes(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_updateViewSubscription_SitnGoes, playerID, roomTypeID, roomID);
    }
    static void updateViewSubscription_Tournaments(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_updateViewSubscription_Tournaments, playerID, roomTypeID, roomID);
    }
    static void updateViewSubscription_SlotLottoGames(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_updateViewSubscription_SlotLottoGames, playerID, roomTypeID, roomID);
    }
    static void removeViewSubscriptions(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        // No list kind is passed, only the room, so this call cannot single out one of the
        // subscriptions made above.
        playerIDIntHelperTwo(nio, Move::c_removeViewSubscriptions, playerID, roomTypeID, roomID);
    }
    static void t_lobby_tournamentIconKeys(Nio* nio, qint32 playerID)
    {
        // The request carries no room; the player id is its only integer.
        singleIntHelper(nio, Move::c_t_lobby_tournamentIconKeys, playerID);
    }
    static void ringGame_longPress(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
        qint32 tableID)
    {
        // A table is named by four values after the player: room type, room, game type, table. For
        // playerID 7, room type 1, room 20, game type 2 and table 5, the integers are 7, 1, 20, 2,
        // 5.
        playerIDIntHelperFour(nio, Move::c_ringGame_longPress, playerID, roomTypeID, roomID, gameTypeID, tableID);
    }
    static void playNowRequest(Nio* nio, qint32 playerID, qint32 requestID)
    {
        playerIDIntHelper(nio, Move::c_playNowRequest, playerID, requestID);
    }
};

} // namespace felt
