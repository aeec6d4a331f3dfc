/*
 * Turns each administration or debug request into one outgoing message on the given Nio. The
 * methods are static and keep no state: each picks its Move constant and hands it, with the
 * arguments, to a function inherited from MessageDispatcherBase. Requests made only of integers
 * use the integer helpers, chosen by how many values follow the player id, and switches pass
 * through booleanToInt to fit them. Requests that carry text use the general send, which accepts
 * mixed types. The argument order in these calls matters more than the parameter order, since it
 * is what the base receives.
 */
#pragma once

#include "constants/Move.h"
#include "network/dispatch/MessageDispatcherBase.h"

namespace felt {

// Administration and debug requests. No screen of the player client sends them.
struct MessageDispatcher_Admin : MessageDispatcherBase {
    static void admin_shutdownServer(Nio* nio, qint32 playerID, bool flag, const QString& message)
    {
        // The switch is handed over as a bool, ahead of the text; send takes mixed types, so
        // booleanToInt is not needed here.
        send(nio, Move::c_admin_shutdownServer, playerID, flag, message);
    }
    static void admin_broadcastMessage(Nio* nio, qint32 playerID, const QString& message)
    {
        send(nio, Move::c_admin_broadcastMessage, playerID, message);
    }
    // The player id is itself the single integer of this request, so nothing else identifies what
    // to refresh.
    static void admin_refreshServerIPs(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_admin_refreshServerIPs, playerID); }
    static void admin_refreshBannedIPList(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_admin_refreshBannedIPList, playerID); }
    static void admin_refreshTables(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_admin_refreshTables, playerID); }
    static void admin_shutdownRingGameTable(Nio* nio, qint32 playerID, qint32 a, qint32 b, qint32 c)
    {
        // a, b and c are forwarded in the order received. All are qint32, so two swapped arguments
        // at a call site still compile.
        playerIDIntHelperThree(nio, Move::c_admin_shutdownRingGameTable, playerID, a, b, c);
    }
    static void admin_connectedPlayersList(Nio* nio, qint32 playerID, qint32 limit1, qint32 limit2)
    {
        // Both limits are forwarded as given, without clamping or ordering, so their range is
        // settled by the caller.
        playerIDIntHelperTwo(nio, Move::c_admin_connectedPlayersList, playerID, limit1, limit2);
    }
    // playerID is the sender and target the player acted on; both are qint32, so the compiler
    // cannot tell them apart.
    static void admin_bootBanPlayer(Nio* nio, qint32 playerID, qint32 target, bool ban)
    {
        playerIDIntHelperTwo(nio, Move::c_admin_bootBanPlayer, playerID, target, booleanToInt(ban));
    }
    static void admin_messagePlayer(Nio* nio, qint32 playerID, const QString& message, qint32 target)
    {
        // The text stands before the target, while admin_bootBanPlayer puts the target straight
        // after the sender. For playerID 7, message "hi" and target 12, the values after the Move
        // constant are 7, "hi", 12.
        send(nio, Move::c_admin_messagePlayer, playerID, message, target);
    }
    static void admin_shutdownFastPokerGame(Nio* nio, qint32 playerID, qint32 game) { playerIDIntHelper(nio, Move::c_admin_shutdownFastPokerGame, playerID, game); }
    static void admin_refreshFastPokerGames(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_admin_refreshFastPokerGames, playerID); }
    static void admin_makeTournamentLive(Nio* nio, qint32 playerID, qint32 tourney) { playerIDIntHelper(nio, Move::c_admin_makeTournamentLive, playerID, tourney); }
    static void admin_refreshTournaments(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_admin_refreshTournaments, playerID); }
    static void admin_refreshTournamentIconKeys(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_admin_refreshTournamentIconKeyse, playerID); }
    static void admin_refreshTournamentBotPolicy(Nio* nio, qint32 playerID, qint32 tourney) { playerIDIntHelper(nio, Move::c_admin_refreshTournamentBotPolicy, playerID, tourney); }
    static void admin_isTourneyOnGameServer(Nio* nio, qint32 playerID, qint32 tourney) { playerIDIntHelper(nio, Move::c_admin_isTourneyOnGameServer, playerID, tourney); }
    static void admin_cancelTourney(Nio* nio, qint32 playerID, qint32 tourney) { playerIDIntHelper(nio, Move::c_admin_cancelTourney, playerID, tourney); }
    static void admin_shutdownTournament(Nio* nio, qint32 playerID, qint32 tourney, bool flag)
    {
        // The tournament id comes first and the converted switch second; both are plain integers
        // by then, so only their position tells them apart.
        playerIDIntHelperTwo(nio, Move::c_admin_shutdownTournament, playerID, tourney, booleanToInt(flag));
    }
    // Takes no table, unlike admin_shutdownRingGameTable, which needs three further integers.
    static void admin_shutdownRingGames(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_admin_shutdownRingGames, playerID); }
    static void admin_shutdownFastPokerGames(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_admin_shutdownFastPokerGames, playerID); }
    static void admin_shutdownSNGs(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_admin_shutdownSNGs, playerID); }
    static void admin_shutdownMTTs(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_admin_shutdownMTTs, playerID); }
    static void admin_refreshSNGs(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_admin_refreshSNGs, playerID); }
    static void admin_refreshMTTs(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_admin_refreshMTTs, playerID); }
    static void admin_pushTournament(Nio* nio, qint32 playerID, qint32 tourney) { playerIDIntHelper(nio, Move::c_admin_pushTournament, playerID, tourney); }
    static void admin_pushRingGameTable(Nio* nio, qint32 playerID, qint32 table) { playerIDIntHelper(nio, Move::c_admin_pushRingGameTable, playerID, table); }
    static void admin_pushFastPokerGame(Nio* nio, qint32 playerID, qint32 game) { playerIDIntHelper(nio, Move::c_admin_pushFastPokerGame, playerID, game); }
    static void DEBUG_privateroom_bootHelper(Nio* nio, qint32 playerID, qint32 a, qint32 b, qint32 c)
    {
        playerIDIntHelperThree(nio, Move::c_DEBUG_privateroom_bootHelper, playerID, a, b, c);
    }
    static void DEBUG_privateroom_unBootHelper(Nio* nio, qint32 playerID, qint32 a, qint32 b, qint32 c)
    {
        playerIDIntHelperThree(nio, Move::c_DEBUG_privateroom_unBootHelper, playerID, a, b, c);
    }
    static void admin_refreshSlotGames(Nio* nio, qint32 playerID) { playerIDInt(nio, Move::c_admin_refreshSlotGames, playerID); }
    static void admin_slotGameDelete(Nio* nio, qint32 playerID, qint32 a, qint32 b, qint32 c)
    {
        playerIDIntHelperThree(nio, Move::c_admin_slotGameDelete, playerID, a, b, c);
    }
    static void admin_slotGameLive(Nio* nio, qint32 playerID, qint32 a, qint32 b, qint32 c, bool live)
    {
        // The switch is added last, so a, b and c keep the positions they have in
        // admin_slotGameDelete.
        playerIDIntHelperFour(nio, Move::c_admin_slotGameLive, playerID, a, b, c, booleanToInt(live));
    }
    static void DEBUG_bot_wagers(Nio* nio, qint32 playerID, qint32 a, qint32 b, qint32 c, qint32 d, qint32 e)
    {
        // Five values after the player id need the widest helper used here; a sixth would not fit
        // this call.
        playerIDIntHelperFive(nio, Move::c_DEBUG_bot_wagers, playerID, a, b, c, d, e);
    }
};

} // namespace felt
