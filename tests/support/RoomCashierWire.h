#pragma once

// How a game server writes the records of a room's cashier, member finder and join
// requests: shared by the dev server's rooms and the loopback tests. Amounts are
// in currency units here and go out in hundredths.
#include "ScriptedGameServer.h"

#include <QList>
#include <QString>

#include <algorithm>

namespace felt::test {

struct WireCashout {
    qint32 id = 0;
    qint32 playerID = 0;
    qint32 roomID = 0;
    double amount = 0;
    double requestDate = 0, approvalDate = 0, denyDate = 0, hostEditDate = 0;
    QString nickname;
    double hostEditFrom = 0, hostEditTo = 0;
};

inline PayloadBuilder& writeCashout(PayloadBuilder& p, const WireCashout& c)
{
    p.i32(c.id).i32(c.playerID).i32(c.roomID).money(c.amount).f64(c.requestDate).f64(c.approvalDate).f64(c.denyDate);
    return p.str(c.nickname).f64(c.hostEditDate).money(c.hostEditFrom).money(c.hostEditTo);
}

// The cash-out requests of one room, newest first; only one player's unless
// onlyPlayerID is -1.
inline QByteArray cashoutListPayload(qint32 messageID, qint32 roomID, const QList<WireCashout>& all, qint32 onlyPlayerID = -1)
{
    QList<WireCashout> rows;
    for (const WireCashout& w : all)
        if (w.roomID == roomID && (onlyPlayerID == -1 || w.playerID == onlyPlayerID))
            rows.append(w);
    std::sort(rows.begin(), rows.end(), [](const WireCashout& a, const WireCashout& b) { return a.requestDate > b.requestDate; });
    PayloadBuilder p(messageID);
    p.i32(roomID).i32(qint32(rows.size()));
    for (const WireCashout& w : rows)
        writeCashout(p, w);
    return p.compressedPayload();
}

// One member found: role 0 host, 1 player, 2 sub-host.
inline PayloadBuilder& writeFoundMember(PayloadBuilder& p, qint32 roomTypeID, qint32 roomID, qint32 playerID,
    double totalAdded, double amount, const QString& nickname, qint32 roleID, bool isBanned)
{
    p.i32(roomTypeID).i32(roomID).i32(playerID).money(totalAdded).money(amount).str(nickname).i32(roleID);
    return p.boolean(isBanned);
}

// One open join request from the room search.
inline PayloadBuilder& writeJoinRequest(PayloadBuilder& p, qint32 id, qint32 roomTypeID, qint32 roomID,
    qint32 playerID, const QString& nickname, double dateSent)
{
    return p.i32(id).i32(roomTypeID).i32(roomID).i32(playerID).f64(dateSent).f64(0).f64(0).f64(0).str(nickname);
}

// One gold account the host pays for a player.
inline PayloadBuilder& writeGoldAccount(PayloadBuilder& p, qint32 id, qint32 roomTypeID, qint32 roomID,
    qint32 hostPlayerID, qint32 playerID, double totalAdded, double amount, const QString& nickname)
{
    p.i32(id).i32(roomTypeID).i32(roomID).i32(hostPlayerID).i32(playerID).money(totalAdded).money(amount);
    return p.str(nickname);
}

} // namespace felt::test
