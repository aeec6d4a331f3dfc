/*
 * Sends league requests such as leaderboards, points, results and payouts, one message at most per
 * call and without keeping state. Integer-only queries use the inherited helpers, while the note
 * and the payout list need the general send. The payout pair also passes the room type, which the
 * other requests leave out.
 */
#pragma once

#include "constants/Move.h"
#include "network/dispatch/MessageDispatcherBase.h"
#include "privateRoom/PrizeTypePerPoolModel.h"

#include <QList>

namespace felt {

// League requests. Most name the league by its room id alone.
struct MessageDispatcher_League : MessageDispatcherBase {
    static void privateRoom_addLeaguePointsAndNote(
        Nio* nio, qint32 playerID, qint32 roomID, qint32 memberID, qint32 points, const QString& note)
    {
        // Points stay a plain integer and are not wrapped in Money, since they are no cash amount.
        // The note is handed over even when it is empty.
        send(nio, Move::c_privateRoom_addLeaguePointsAndNote, playerID, roomID, memberID, points, note);
    }
    static void leagues_getGeneralLeaderboard(Nio* nio, qint32 playerID, qint32 roomID)
    {
        playerIDIntHelper(nio, Move::c_leagues_getGeneralLeaderboard, playerID, roomID);
    }
    static void leagues_getRingGameLeaderboard(Nio* nio, qint32 playerID, qint32 roomID)
    {
        playerIDIntHelper(nio, Move::c_leagues_getRingGameLeaderboard, playerID, roomID);
    }
    static void leagues_getLeagueManuallyAddedPoints(
        Nio* nio, qint32 playerID, qint32 roomID, qint32 memberID)
    {
        // The member follows the room, the same order as in privateRoom_addLeaguePointsAndNote.
        playerIDIntHelperTwo(nio, Move::c_leagues_getLeagueManuallyAddedPoints, playerID, roomID, memberID);
    }
    static void leagues_getTourneyLeaguePoints(Nio* nio, qint32 playerID, qint32 roomID, qint32 tournamentID)
    {
        playerIDIntHelperTwo(nio, Move::c_leagues_getTourneyLeaguePoints, playerID, roomID, tournamentID);
    }
    static void leagues_renewPayFor(Nio* nio, qint32 playerID, qint32 roomID)
    {
        playerIDIntHelper(nio, Move::c_leagues_renewPayFor, playerID, roomID);
    }
    static void leagues_getLeaguesForSeason(Nio* nio, qint32 playerID, qint32 roomID)
    {
        playerIDIntHelper(nio, Move::c_leagues_getLeaguesForSeason, playerID, roomID);
    }
    static void leagues_getResults(Nio* nio, qint32 playerID, qint32 roomID)
    {
        playerIDIntHelper(nio, Move::c_leagues_getResults, playerID, roomID);
    }
    static void privateRoom_leaguePayout_query(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_privateRoom_leaguePayout_query, playerID, roomTypeID, roomID);
    }
    // Nothing at all is written for an empty list.
    static void privateRoom_leaguePayout_update(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID,
        const QList<PrizeTypePerPoolModel>& payouts)
    {
        // An empty list ends the call silently, so the caller gets no sign that nothing went out
        // and cannot use this request to clear the payouts. With one or more entries the whole
        // list goes in a single message.
        if (!payouts.isEmpty())
            send(nio, Move::c_privateRoom_leaguePayout_update, playerID, roomTypeID, roomID, payouts);
    }
};

} // namespace felt
