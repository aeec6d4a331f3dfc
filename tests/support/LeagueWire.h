/*
 * Builds the payloads of the league replies and the jackpot report from plain structs. Each
 * function starts a PayloadBuilder with its message id, appends the fields in the order they
 * travel, and ends in leaguePayload(), which picks the compressed or the plain form. Lists are
 * written as a count followed by that many rows, so a field added, dropped or moved in a row
 * shifts everything after it.
 */
#pragma once

// How a game server writes the league replies and the jackpot report: shared by
// the dev server's leagues and the loopback tests, so both speak exactly the
// layouts the client reads.
#include "ScriptedGameServer.h"

#include "constants/Move.h"

#include <QList>
#include <QString>

namespace felt::test {

// The id must be the one the builder was made with, since the choice of form rests on this
// argument alone.
inline QByteArray leaguePayload(PayloadBuilder& p, qint32 id)
{
    return Move::isCompressed(id) ? p.compressedPayload() : p.payload();
}

// Serves both leaderboards: the general one sends points and leaves out chips, the ring-game one
// does the reverse.
struct WireStanding {
    qint32 playerID = 0;
    QString nickname;
    qint32 rank = 0;
    qint32 points = 0; // league points
    double chips = 0; // ring-game chips, in chips
};

inline QByteArray generalLeaderboardPayload(qint32 roomID, const QList<WireStanding>& rows)
{
    PayloadBuilder p(Move::s_leagues_getGeneralLeaderboard);
    p.i32(roomID).i32(qint32(rows.size()));
    // The row id is derived from the player, 9007 for player 7, so a reader that takes one for the
    // other gets a clearly different number. The row ends with an extra zero that the ring-game
    // rows don't have.
    for (const WireStanding& s : rows)
        p.i32(s.playerID + 9000).i32(roomID).i32(s.playerID).i32(s.points).str(s.nickname).i32(s.rank).i32(0);
    return leaguePayload(p, Move::s_leagues_getGeneralLeaderboard);
}

inline QByteArray ringGameLeaderboardPayload(qint32 roomID, const QList<WireStanding>& rows)
{
    PayloadBuilder p(Move::s_leagues_getRingGameLeaderboard);
    p.i32(roomID).i32(qint32(rows.size()));
    // Here player 7 gets row id 8007, and the score goes out through money() where the general
    // board writes a plain integer.
    for (const WireStanding& s : rows)
        p.i32(s.playerID + 8000).i32(roomID).i32(s.playerID).money(s.chips).str(s.nickname).i32(s.rank);
    return leaguePayload(p, Move::s_leagues_getRingGameLeaderboard);
}

struct WireAddedPoints {
    qint32 playerID = 0;
    QString nickname;
    qint32 points = 0;
    double dateAdded = 0; // ms since the epoch
    QString note;
};

inline QByteArray manuallyAddedPointsPayload(qint32 roomID, const QList<WireAddedPoints>& rows)
{
    PayloadBuilder p(Move::s_leagues_getLeagueManuallyAddedPoints);
    p.i32(roomID).i32(qint32(rows.size()));
    qint32 id = 1;
    // Row ids count up from 1 in list order. The note is written before the nickname, the reverse
    // of their order in the struct.
    for (const WireAddedPoints& a : rows)
        p.i32(id++).i32(roomID).i32(a.playerID).i32(a.points).f64(a.dateAdded).str(a.note).str(a.nickname);
    return leaguePayload(p, Move::s_leagues_getLeagueManuallyAddedPoints);
}

inline QByteArray tourneyLeaguePointsPayload(
    qint32 roomID, qint32 tournamentID, qint32 knockoutPoints, const QList<QPair<qint32, qint32>>& perPlacement)
{
    PayloadBuilder p(Move::s_leagues_getTourneyLeaguePoints);
    // The knockout points belong to the whole tournament, so they stand once ahead of the count;
    // each pair then adds two integers.
    p.i32(roomID).i32(tournamentID).i32(knockoutPoints).i32(qint32(perPlacement.size()));
    for (const auto& e : perPlacement)
        p.i32(e.first).i32(e.second);
    return leaguePayload(p, Move::s_leagues_getTourneyLeaguePoints);
}

struct WireLeagueResult {
    qint32 placement = 0;
    qint32 playerID = 0;
    qint32 points = 0;
    double amountWon = 0; // in chips
    QString nickname;
};

inline QByteArray leagueResultsPayload(qint32 roomID, const QList<WireLeagueResult>& rows)
{
    PayloadBuilder p(Move::s_leagues_getResults);
    p.i32(roomID).i32(qint32(rows.size()));
    for (const WireLeagueResult& r : rows)
        p.i32(r.placement).i32(r.playerID).i32(r.points).money(r.amountWon).str(r.nickname);
    return leaguePayload(p, Move::s_leagues_getResults);
}

inline QByteArray leaguePayoutQueryPayload(qint32 roomID, const QString& payoutString)
{
    PayloadBuilder p(Move::s_privateRoom_leaguePayout_query);
    p.i32(3).i32(roomID).str(payoutString);
    return leaguePayload(p, Move::s_privateRoom_leaguePayout_query);
}

// Starts with the same two integers as the query reply but carries no payout string.
inline QByteArray leaguePayoutUpdatePayload(qint32 roomID)
{
    PayloadBuilder p(Move::s_privateRoom_leaguePayout_update);
    p.i32(3).i32(roomID);
    return leaguePayload(p, Move::s_privateRoom_leaguePayout_update);
}

struct WireJackpotShare {
    qint32 playerID = 0;
    qint32 type = 0; // 0 winner, 1 loser, 2 table share, 3 reseed
    double amountWon = 0; // in chips
    QString playerCards; // empty: no cards shown
    QString handString;
    QString nickname;
};

struct WireJackpotResult {
    qint32 bbjID = 0;
    qint32 roomTypeID = 2;
    qint32 roomID = 0;
    QString bbjName;
    double currentAmount = 0; // in chips
    // While this is false, the card and hand strings and the shares below are not written,
    // whatever they hold.
    bool isWon = false;
    QString winningCards, losingCards, winningHandString, losingHandString;
    QList<WireJackpotShare> shares;
};

inline QByteArray jackpotResultPayload(const WireJackpotResult& j)
{
    // The fields up to the isWon flag are sent for every jackpot. Many are fixed values, so a test
    // can vary only what WireJackpotResult holds.
    PayloadBuilder p(Move::s_privateRooms_reporting_viewBBJ2);
    p.i32(j.bbjID).str(j.bbjName).str(QString()).boolean(true).f64(1.7e12).i32(j.roomTypeID).i32(j.roomID);
    p.f64(50).f64(30).f64(15).f64(5).str(QStringLiteral("QQQQ")).boolean(true).i32(1).i32(1);
    p.money(j.currentAmount).str(QStringLiteral("QQQQ")).str(QStringLiteral("Four queens"));
    p.boolean(j.isWon);
    // The flag tells the reader whether a win record follows; without a win the payload ends right
    // after it.
    if (j.isWon) {
        // The bbjID * 10 written first here is repeated in each share, tying the shares to this
        // record: jackpot 4 gives 40 in both places.
        p.i32(j.bbjID * 10).i32(j.bbjID).f64(1.7e12).i32(1).f64(123456).i32(9000).i32(8000);
        p.str(j.winningCards).str(j.losingCards).str(QStringLiteral("Ah Kh Qh Jh 2c")).str(QString()).str(QString());
        p.str(j.winningHandString).str(j.losingHandString);
        p.i32(qint32(j.shares.size()));
        qint32 id = 1;
        for (const WireJackpotShare& s : j.shares) {
            p.i32(id++).i32(j.bbjID).i32(j.bbjID * 10).i32(s.playerID).i32(s.type).f64(10).money(s.amountWon).i32(0);
            // Unused strings are still written as empty ones to hold their place in the row, and
            // handString fills two fields.
            p.str(s.playerCards).str(QString()).str(s.handString).str(s.handString).str(s.nickname).str(QString());
        }
    }
    return leaguePayload(p, Move::s_privateRooms_reporting_viewBBJ2);
}

} // namespace felt::test
