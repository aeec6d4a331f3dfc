/*
 * Turns plain structs filled in by a test or a dev room into finished message payloads. Each
 * payload function starts a PayloadBuilder with its message ID, appends the fields in a fixed
 * order and returns the compressed form. Lists go out as a count followed by that many rows, and
 * nothing on the wire names or tags a field, so the order and type of the calls are the whole
 * contract with the reader. writeSummary and writePrizes append a fragment to the caller's
 * builder, which lets several messages share one layout.
 */
#pragma once

// How a game server writes the room reports: shared by the dev server's rooms
// and the loopback tests, so both speak exactly the layouts the client reads.
// Amounts here are in currency units; the wire carries hundredths.
#include "RoomWire.h"
#include "ScriptedGameServer.h"

#include "constants/Move.h"

#include <QList>
#include <QString>

namespace felt::test {

// Each winner pair goes out as its integer and then its string, after a count of the winners.
struct WireBBJ {
    qint32 id = 0;
    double amount = 0;
    QString name {};
    QList<QPair<qint32, QString>> winners {};
};
struct WireTourneyStat {
    qint32 id = 0;
    qint32 tournamentTypeID = 1;
    qint32 gameTypeID = 0;
    QString name {};
    QList<QPair<qint32, QString>> winners {};
    qint32 state = 0;
    bool isRanked = false;
};
// A default summary is valid input: its three lists go out as zero counts with no rows.
struct WireSummary {
    qint32 players = 0;
    double chipsAdded = 0, chipsRemaining = 0, rakeEarned = 0;
    QList<WireBBJ> bbjs {};
    QList<QPair<qint32, qint32>> ringGames {}; // game type, hands played
    QList<WireTourneyStat> tourneys {};
};

// Appends to p and returns it, so the caller can go on with the same builder. The room ID is
// written here even when the caller has just written it, as reportingPayload does; the reader
// meets it twice.
inline PayloadBuilder& writeSummary(PayloadBuilder& p, qint32 roomID, const WireSummary& s)
{
    p.i32(roomID).boolean(true).i32(s.players).money(s.chipsAdded).money(s.chipsRemaining).money(s.rakeEarned);
    // The count goes out even when the list is empty, because the next list's count is found only
    // by reading past this one.
    p.i32(qint32(s.bbjs.size()));
    for (const WireBBJ& b : s.bbjs) {
        p.i32(b.id).money(b.amount).str(b.name).i32(qint32(b.winners.size()));
        for (const auto& w : b.winners)
            p.i32(w.first).str(w.second);
    }
    p.i32(qint32(s.ringGames.size()));
    for (const auto& g : s.ringGames)
        p.i32(g.first).i32(g.second);
    p.i32(qint32(s.tourneys.size()));
    for (const WireTourneyStat& t : s.tourneys) {
        // The winners sit in the middle of the row: state and isRanked come after them, so their
        // position depends on the number of winners and the length of their strings.
        p.i32(t.id).i32(t.tournamentTypeID).i32(t.gameTypeID).str(t.name).i32(qint32(t.winners.size()));
        for (const auto& w : t.winners)
            p.i32(w.first).str(w.second);
        p.i32(t.state).boolean(t.isRanked);
    }
    return p.i32(0); // no league payout lines
}

inline QByteArray reportingPayload(qint32 roomTypeID, qint32 roomID, const WireSummary& s)
{
    PayloadBuilder p(Move::s_privateRoom_reporting);
    p.i32(roomTypeID).i32(roomID);
    writeSummary(p, roomID, s);
    return p.compressedPayload();
}

// An ended room: the viewer's chips, the room row with the viewer's role, its summary.
inline QByteArray viewFinishedPayload(const WireRoom& room, qint32 roleID, double chips, const WireSummary& s)
{
    PayloadBuilder p(Move::s_privateRoom_viewFinished);
    p.money(chips);
    writeRoom(p, room).i32(roleID);
    writeSummary(p, room.roomID, s);
    return p.compressedPayload();
}

// Both type IDs are written as they stand, so the default tournamentTypeID reaches the reader as
// -1.
struct WireRake {
    qint32 gameTypeID = 0;
    qint32 tournamentTypeID = -1;
    double rake = 0;
};
inline QByteArray rakeDetailPayload(qint32 roomTypeID, qint32 roomID, const QList<WireRake>& lines)
{
    PayloadBuilder p(Move::s_privateRooms_reporting_viewRakeDetail);
    p.i32(roomTypeID).i32(roomID).i32(qint32(lines.size()));
    for (const WireRake& l : lines)
        p.i32(l.gameTypeID).i32(l.tournamentTypeID).money(l.rake);
    return p.compressedPayload();
}

// Holds only what differs between rows; goldLogPayload repeats the room and host IDs in every row.
struct WireGoldPayment {
    qint32 playerID = 0;
    QString nickname {};
    double amount = 0;
};
inline QByteArray goldLogPayload(qint32 roomTypeID, qint32 roomID, qint32 hostID, const QList<WireGoldPayment>& rows)
{
    PayloadBuilder p(Move::s_privateroom_host_pay_for_player_gold_log_viewAll);
    p.i32(roomTypeID).i32(roomID).i32(qint32(rows.size()));
    // The nickname precedes the player ID here, the reverse of the struct's order.
    for (const WireGoldPayment& g : rows)
        p.i32(roomID).i32(hostID).str(g.nickname).i32(g.playerID).money(g.amount);
    return p.compressedPayload();
}

struct WireMember {
    qint32 playerID = 0;
    QString nickname {};
    qint32 roleID = 1;
    double chipsAvailable = 0, chipsTable = 0, chipAdded = 0, chipsWithdrawn = 0, rakeTotal = 0;
    qint32 agentID = -1;
    QString agentName {};
    QString avatar {};
};
inline QByteArray playersStatsPayload(qint32 roomTypeID, qint32 roomID, const QList<WireMember>& members)
{
    PayloadBuilder p(Move::s_privateRooms_reporting_playersStats);
    p.i32(roomTypeID).i32(roomID).i32(qint32(members.size()));
    for (const WireMember& m : members) {
        // Every row repeats the room's type and ID, and the player ID appears both first and again
        // before the role.
        p.i32(m.playerID).i32(roomTypeID).i32(roomID).i32(m.playerID).i32(m.roleID).str(m.nickname).str(m.avatar);
        p.money(m.chipsAvailable).money(m.chipsTable).money(m.chipAdded).money(m.chipsWithdrawn);
        // rakeTotal closes the row, after the agent, although the struct lists it with the other
        // amounts. Two swapped money fields would still parse, so check the order by hand when
        // editing.
        p.i32(m.agentID).str(m.agentName).money(m.rakeTotal);
    }
    return p.compressedPayload();
}

// The two amounts are written as money, but started and ended go out unscaled as plain doubles.
struct WireSession {
    qint32 gameTypeID = 0;
    double startAmount = 0, endAmount = 0;
    double started = 0, ended = 0;
    qint32 hands = 0;
};
// ticketID decides the kind: 0 or more makes this a ticket and its amount is not sent; a negative
// one makes it a pool share.
struct WirePrize {
    double amount = 0;         // a share of the pool, or
    qint32 ticketID = -1;      // a satellite ticket (>= 0)
    qint32 placement = 1;
};
struct WireEntry {
    qint32 tournamentID = 0;
    qint32 tournamentTypeID = 1;
    qint32 gameTypeID = 0;
    qint32 state = 0;
    qint32 placement = 0;
    QString name {};
    QList<WirePrize> prizes {};
};
// Splits the prizes by kind and writes two counted lists, pool shares first, keeping the given
// order within each. Prizes of 30, ticket 5 and 10 become a count of 2 with 30 and 10, then a
// count of 1 with ticket 5. Both counts are written even when zero.
inline PayloadBuilder& writePrizes(PayloadBuilder& p, qint32 tournamentID, qint32 playerID, const QList<WirePrize>& prizes)
{
    QList<WirePrize> pool, tickets;
    for (const WirePrize& w : prizes)
        (w.ticketID >= 0 ? tickets : pool).append(w);
    p.i32(qint32(pool.size()));
    for (const WirePrize& w : pool)
        p.i32(1).i32(tournamentID).i32(playerID).i32(1).i32(w.placement).i32(0).f64(50).money(w.amount);
    p.i32(qint32(tickets.size()));
    // Ticket rows begin with 2 where pool rows begin with 1, and they are shorter: the ticket ID
    // ends the row.
    for (const WirePrize& w : tickets)
        p.i32(2).i32(tournamentID).i32(playerID).i32(1).i32(w.placement).i32(w.ticketID);
    return p;
}
inline QByteArray playerDetailPayload(qint32 roomTypeID, qint32 roomID, qint32 playerID,
    const QList<WireSession>& sessions, const QList<WireEntry>& entries)
{
    PayloadBuilder p(Move::s_privateRooms_reporting_viewRakePlayerDetail);
    p.i32(roomTypeID).i32(roomID).i32(playerID).i32(qint32(sessions.size()));
    // One counter numbers sessions and entries alike: with two sessions numbered 1 and 2, the
    // first entry gets 3.
    qint32 n = 1;
    for (const WireSession& s : sessions) {
        // Taken once into a local because the row writes the number twice.
        const qint32 session = n++;
        p.i32(session).i32(playerID).i32(session).money(s.startAmount).money(s.endAmount).f64(s.started).f64(s.ended);
        p.i32(s.gameTypeID).i32(roomID).i32(s.hands).i32(0).i32(0).i32(0).i32(0).i32(0);
    }
    p.i32(qint32(entries.size()));
    for (const WireEntry& e : entries) {
        p.i32(e.placement).i32(n++).i32(e.tournamentID).i32(e.tournamentTypeID).i32(e.gameTypeID).i32(e.state).str(e.name);
        writePrizes(p, e.tournamentID, playerID, e.prizes);
    }
    return p.compressedPayload();
}

// The sub-host fields are sent in every row, so a transfer without sub-hosts carries -1 and an
// empty string for each.
struct WireTransfer {
    qint32 playerID = 0;
    double amount = 0;
    double date = 0;
    qint32 type = 0;
    qint32 subHostID = -1;
    QString subHost {};
    qint32 subHostToID = -1;
    QString subHostTo {};
};
inline QByteArray cashierHistoryPayload(qint32 roomTypeID, qint32 roomID, const QList<WireTransfer>& rows)
{
    PayloadBuilder p(Move::s_privateRooms_reporting_playerCashierHistory);
    p.i32(roomTypeID).i32(roomID).i32(qint32(rows.size()));
    qint32 n = 1;
    for (const WireTransfer& t : rows) {
        p.i32(n++).i32(t.playerID).i32(roomID).money(t.amount).f64(t.date).i32(t.type);
        p.i32(t.subHostID).str(t.subHost).i32(t.subHostToID).str(t.subHostTo);
    }
    return p.compressedPayload();
}

struct WireResult {
    qint32 playerID = 0;
    QString nickname {};
    qint32 placement = 0;
    QList<WirePrize> prizes {};
};
// knockoutPoints and points reach the wire only when isRanked is set; otherwise their values are
// ignored.
struct WireTourneyResults {
    qint32 tournamentID = 0;
    qint32 tournamentTypeID = 1;
    qint32 gameTypeID = 0;
    qint32 state = 0;
    qint32 entrants = 0, entries = 0;
    double started = 0, finished = 0;
    double guaranteed = 0, prizePool = 0;
    QString name {}, desc {}, offlineBuyin {};
    QList<QPair<double, double>> buyins; // buy-in and fee, chips
    bool freeroll = false;
    QList<WireResult> results {};
    bool isRanked = false;
    qint32 knockoutPoints = 0;
    QList<QPair<qint32, qint32>> points; // placement, points
};
inline QByteArray tourneyResultsPayload(qint32 roomTypeID, qint32 roomID, const WireTourneyResults& t)
{
    PayloadBuilder p(Move::s_privateRooms_reporting_viewTourneyResults);
    p.i32(roomTypeID).i32(roomID).i32(t.tournamentID).i32(t.tournamentTypeID).i32(t.gameTypeID).i32(t.state);
    p.i32(t.entrants).i32(t.entries).f64(t.started).f64(t.finished).money(t.guaranteed).money(t.prizePool);
    p.str(t.name).str(t.desc).str(t.offlineBuyin);
    p.i32(0); // no satellite entrances
    p.i32(qint32(t.buyins.size()));
    for (const auto& b : t.buyins)
        p.i32(1).i32(0).money(b.first).money(b.second);
    // A freeroll writes 1 and then 2; otherwise a single 0 stands here and the results follow at
    // once.
    p.i32(t.freeroll ? 1 : 0);
    if (t.freeroll)
        p.i32(2);
    p.i32(qint32(t.results.size()));
    // Entry numbers follow the order of the list, not the placement, which comes after the prizes
    // of each result.
    qint32 entry = 1;
    for (const WireResult& r : t.results) {
        p.i32(entry++).i32(t.tournamentID).i32(r.playerID).str(r.nickname).str(QString());
        writePrizes(p, t.tournamentID, r.playerID, r.prizes);
        p.i32(r.placement);
    }
    // The flag tells the reader whether the points part follows, so it must be written in both
    // cases.
    p.boolean(t.isRanked);
    if (t.isRanked) {
        p.i32(t.knockoutPoints).i32(qint32(t.points.size()));
        for (const auto& pt : t.points)
            p.i32(pt.first).i32(pt.second);
    }
    return p.compressedPayload();
}

} // namespace felt::test
