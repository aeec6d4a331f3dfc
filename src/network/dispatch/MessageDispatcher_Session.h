/*
 * Sends the requests that open, keep up and end a player's session, plus a few status queries,
 * most of them carrying nothing but the player id. The welcome frame and the login have their
 * bodies in the .cpp.
 */
#pragma once

#include "constants/Move.h"
#include "network/dispatch/MessageDispatcherBase.h"

namespace felt {

// Session and connection requests.
struct MessageDispatcher_Session : MessageDispatcherBase {
    static void welcomePackets(Nio* nio);
    // Two random whole-valued doubles follow the login type; the server ignores them.
    static void login(Nio* nio, qint32 playerID, const QString& hash, qint32 loginType);
    static void loginFacebook(Nio* nio, qint32 playerID, const QString& a, const QString& b, const QString& c)
    {
        send(nio, Move::c_loginFacebook, playerID, a, b, c);
    }
    static void logOut(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_logout, playerID); }
    static void exit(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_exit, playerID); }
    static void ping(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_ping, playerID); }
    static void time(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_time, playerID); }
    static void reconnectGamesQuery(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_reconnectGamesQuery, playerID); }
    static void scheduledShutdown_status(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_scheduledShutdown_status, playerID); }
    static void scheduledShutdown_view(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_scheduledShutdown_view, playerID); }
    // Uses the constant ending in 2, so the method's name alone won't lead to the move id.
    static void connectedStats(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_connectedStats2, playerID); }
    static void gps_update(Nio* nio, qint32 playerID, bool isSet, double lat, double lon)
    {
        // Both coordinates go out even when isSet is false, which keeps the layout the same; they
        // are plain doubles and are not scaled like cash.
        send(nio, Move::c_gps_update, playerID, isSet, lat, lon);
    }
};

} // namespace felt
