/*
 * Stateless wrappers for tournament requests: each names its code from Move and passes the player
 * id first, the tournament id second and any further values after them. Views that are opened with
 * a subscription or a grid request have a separate closing request where one exists, and the
 * caller has to pair them, since nothing is remembered here. Registration, unregistration and
 * re-entry each come as a query, which names just the tournament, and an action, which also names
 * the entrance used.
 */
#pragma once

#include "constants/Move.h"
#include "network/dispatch/MessageDispatcherBase.h"

namespace felt {

// Tournament lobby views and their subscriptions, registration and re-entry.
struct MessageDispatcher_Tournament : MessageDispatcherBase {
    // tournamentState: the state whose view the screen shows.
    static void t_lobby_viewLobby(Nio* nio, qint32 playerID, qint32 tournamentID, qint32 tournamentState)
    {
        playerIDIntHelperTwo(nio, Move::c_t_lobby_viewLobby, playerID, tournamentID, tournamentState);
    }
    // Sent apart from t_lobby_viewLobby, which does not subscribe by itself in this code;
    // t_lobby_viewLobby_closeSubscription takes the same two ids.
    static void t_lobby_viewLobby_createSubscription(Nio* nio, qint32 playerID, qint32 tournamentID)
    {
        playerIDIntHelper(nio, Move::c_t_lobby_viewLobby_createSubscription, playerID, tournamentID);
    }
    static void t_lobby_viewLobby_closeSubscription(Nio* nio, qint32 playerID, qint32 tournamentID)
    {
        playerIDIntHelper(nio, Move::c_t_lobby_viewLobby_closeSubscription, playerID, tournamentID);
    }
    static void t_lobby_viewInfo(Nio* nio, qint32 playerID, qint32 tournamentID)
    {
        playerIDIntHelper(nio, Move::c_t_lobby_viewInfo, playerID, tournamentID);
    }
    static void t_lobby_viewSitnGoGridBuddy(Nio* nio, qint32 playerID, qint32 tournamentID)
    {
        playerIDIntHelper(nio, Move::c_t_lobby_viewSitnGoGridBuddy, playerID, tournamentID);
    }
    static void t_lobby_viewMTTGridBuddy(Nio* nio, qint32 playerID, qint32 tournamentID)
    {
        playerIDIntHelper(nio, Move::c_t_lobby_viewMTTGridBuddy, playerID, tournamentID);
    }
    // Counterpart of t_lobby_viewMTTGridBuddy, with the same ids; the sit-and-go grid has no such
    // closing request in this struct.
    static void t_lobby_closeMTTGridBuddy(Nio* nio, qint32 playerID, qint32 tournamentID)
    {
        playerIDIntHelper(nio, Move::c_t_lobby_closeMTTGridBuddy, playerID, tournamentID);
    }
    static void t_lobby_viewTableGridDetail(Nio* nio, qint32 playerID, qint32 tournamentID, qint32 tableID)
    {
        playerIDIntHelperTwo(nio, Move::c_t_lobby_viewTableGridDetail, playerID, tournamentID, tableID);
    }

    static void t_register_query(Nio* nio, qint32 playerID, qint32 tournamentID)
    {
        playerIDIntHelper(nio, Move::c_t_register_query, playerID, tournamentID);
    }
    static void t_unregister_query(Nio* nio, qint32 playerID, qint32 tournamentID)
    {
        playerIDIntHelper(nio, Move::c_t_unregister_query, playerID, tournamentID);
    }
    // The entrance is given by two values, its type and a row id, in that order. Both are qint32,
    // as is numEntries, so a swap compiles unnoticed.
    static void t_register(Nio* nio, qint32 playerID, qint32 tournamentID, qint32 entranceTypeID,
        qint32 entranceTypeRowID, qint32 numEntries)
    {
        playerIDIntHelperFour(nio, Move::c_t_register, playerID, tournamentID, entranceTypeID, entranceTypeRowID,
            numEntries);
    }
    // Takes the same five values in the same order as t_register, so a caller can undo a
    // registration with the arguments that made it.
    static void t_unregister(Nio* nio, qint32 playerID, qint32 tournamentID, qint32 entranceTypeID,
        qint32 entranceTypeRowID, qint32 numEntries)
    {
        playerIDIntHelperFour(nio, Move::c_t_unregister, playerID, tournamentID, entranceTypeID, entranceTypeRowID,
            numEntries);
    }
    static void t_reentry_query(Nio* nio, qint32 playerID, qint32 tournamentID)
    {
        playerIDIntHelper(nio, Move::c_t_reentry_query, playerID, tournamentID);
    }
    // No entry count here, unlike t_register, hence the Three helper: tournament, entrance type
    // and row follow the player id.
    static void t_reentry(Nio* nio, qint32 playerID, qint32 tournamentID, qint32 entranceTypeID,
        qint32 entranceTypeRowID)
    {
        playerIDIntHelperThree(nio, Move::c_t_reentry, playerID, tournamentID, entranceTypeID, entranceTypeRowID);
    }
    // Goes through send directly, with the same order as the helpers: player id, then tournament
    // id.
    static void t_rentry_button_visible_query(Nio* nio, qint32 playerID, qint32 tournamentID)
    {
        send(nio, Move::c_t_rentry_button_visible_query, playerID, tournamentID);
    }
    static void t_rentry_options_dialog_query(Nio* nio, qint32 playerID, qint32 tournamentID)
    {
        send(nio, Move::c_t_rentry_options_dialog_query, playerID, tournamentID);
    }
};

} // namespace felt
