#pragma once

// How a game server writes the room hub's records: shared by the dev server's
// rooms and the loopback tests, so both speak exactly the layouts the client reads.
#include "ScriptedGameServer.h"

#include "constants/Move.h"

#include <QString>

namespace felt::test {

struct WireRoom {
    qint32 roomTypeID = 2;
    qint32 roomID = 0;
    QString roomName;
    QString ipPort;
    double dateCreated = 1.7e12;
    double dateExpires = 1.7e12 + 7 * 24 * 3600e3;
    double goldCreate = 500, goldJoin = 10, goldHand = 0.5, goldTourney = 2; // in gold
    double hostTaxJoin = -1; // -1: no host-tax part
    double leaguePot = 0;
    double dateEnded = 0; // 0 while the room runs
    qint32 seasonID = 1;
    bool isRenewSeason = false; // a league's next season is paid for
    QList<QPair<qint32, double>> payouts;
    bool isHostPayGoldForPlayers = false;
};

inline PayloadBuilder& writeRoom(PayloadBuilder& p, const WireRoom& r)
{
    p.i32(r.roomTypeID).i32(r.roomID).str(r.roomName).f64(r.dateCreated).f64(r.dateExpires);
    p.money(r.goldCreate).money(r.goldJoin).money(r.goldHand).money(r.goldTourney);
    p.str(r.ipPort).i32(r.seasonID).boolean(r.isRenewSeason).f64(r.dateEnded);
    if (r.hostTaxJoin >= 0)
        p.i32(1).money(r.hostTaxJoin).money(0).money(0);
    else
        p.i32(0);
    p.money(r.leaguePot).i32(qint32(r.payouts.size()));
    for (const auto& e : r.payouts)
        p.i32(e.first).f64(e.second);
    p.boolean(r.isHostPayGoldForPlayers);
    return p;
}

// The viewer's lobby reply for a room: his chips in it (beside those on its
// tables) and the gold of his account.
inline QByteArray viewLobbyPayload(const WireRoom& r, qint32 roleID, qint32 numPlayers, double chips, double gold = 250,
    double chipsOnTables = 0)
{
    PayloadBuilder p(Move::s_privateRoom_viewLobby2);
    p.i32(numPlayers).i32(roleID).money(chips).money(chipsOnTables).money(gold).money(0);
    writeRoom(p, r);
    return p.compressedPayload();
}

// What a ring table's host set beside its stakes: rake (its cap in hundredths) and the turn times.
struct RingRowTerms {
    double rakePercent = 0, rakeCap = 0;
    qint32 turnSeconds = 20, turnSeconds2 = 20;
};

// One ring-table row of a lobby list (amounts in hundredths; a maximum buy-in of 0 is none).
inline PayloadBuilder& writeRingRow(PayloadBuilder& p, qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
    qint32 tableID, const QString& name, int seats, double sb, double bb, double minBuyIn, double maxBuyIn, int seated,
    const QString& ipPort, const RingRowTerms& terms = {})
{
    p.i32(roomTypeID).i32(roomID).i32(gameTypeID).i32(tableID).i32(0).str(name).i32(seats);
    p.f64(sb).f64(bb).f64(terms.rakePercent).f64(terms.rakeCap);
    p.f64(minBuyIn).f64(maxBuyIn).i32(terms.turnSeconds).i32(terms.turnSeconds2).boolean(false);
    p.str(ipPort).i32(70).i32(40).f64(bb * 9).i32(seated).f64(0).f64(0).f64(0);
    return p;
}

inline PayloadBuilder& writeInvite(PayloadBuilder& p, qint32 inviteID, qint32 roomID, qint32 sender, qint32 receiver,
    const QString& senderNickname, const QString& receiverNickname, double dateSent)
{
    p.i32(inviteID).i32(roomID).i32(sender).i32(receiver).f64(dateSent).f64(0).f64(0).f64(0);
    p.str(senderNickname).str(receiverNickname);
    return p;
}

inline PayloadBuilder& writePlayerInfo(PayloadBuilder& p, qint32 playerID, const QString& nickname)
{
    return p.i32(playerID).str(nickname).str(QString()).str(QString()).str(QString()).str(QString());
}

} // namespace felt::test

namespace felt::test {

// One tournament row of a lobby list (sit-and-go or scheduled).
inline PayloadBuilder& writeTourneyRow(PayloadBuilder& b, qint32 roomTypeID, qint32 roomID, qint32 tournamentTypeID,
    qint32 tournamentID, qint32 gameTypeID, qint32 state, const QString& name, qint32 enrolled, qint32 maxPlayers,
    double start, bool isRanked = false)
{
    b.i32(tournamentTypeID).i32(tournamentID).i32(roomTypeID).i32(roomID).i32(gameTypeID).i32(state).str(name);
    b.i32(enrolled).i32(enrolled).i32(maxPlayers).i32(maxPlayers);
    b.i32(0).f64(start).i32(0).i32(0xFFFFFF).money(0);
    return b.boolean(isRanked);
}

} // namespace felt::test
