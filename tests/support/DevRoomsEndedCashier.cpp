/*
 * Keeps the chips left in each ended room and one list of cash-out requests shared by those rooms,
 * and answers five cash-out messages from the two. addRoom has to run for a room first, since
 * answer declines a message about a room that has no balance entry. A new request is deducted from
 * the balance at once, and settling one stamps a date on its row.
 */
#include "DevRoomsEndedCashier.h"

#include "constants/Move.h"

#include <QDateTime>

namespace felt::test {

namespace {
const double DAY = 24 * 3600e3;
double now() { return double(QDateTime::currentMSecsSinceEpoch()); }
} // namespace

DevRoomsEndedCashier::DevRoomsEndedCashier(qint32 playerID, QString nickname, Send send)
    : m_playerID(playerID)
    , m_nickname(std::move(nickname))
    , m_send(std::move(send))
{
}

void DevRoomsEndedCashier::addRoom(qint32 roomID, double chipsLeft, bool hosted)
{
    m_left.insert(roomID, chipsLeft);
    // One clock reading serves the seeded rows, so their dates stay whole days apart.
    const double t = now();
    // His own earlier request, paid out the day after.
    m_cashouts.append({ m_nextID++, m_playerID, roomID, 250, t - 6 * DAY, t - 5 * DAY, 0, 0, m_nickname, 0, 0 });
    if (hosted) {
        m_cashouts.append({ m_nextID++, 2102, roomID, 1800, t - 2 * DAY, 0, 0, 0, QStringLiteral("Jonas"), 0, 0 });
        m_cashouts.append({ m_nextID++, 2103, roomID, 95.5, t - 4 * DAY, 0, t - 3 * DAY, 0, QStringLiteral("Priya"), 0, 0 });
    }
}

bool DevRoomsEndedCashier::answer(int c, qint32 id, WireReader in)
{
    // The id is checked before a field is read, because other messages need not carry a room id in
    // second place.
    switch (id) {
    case Move::c_privateRooms_cashout_query:
    case Move::c_privateRooms_cashout:
    case Move::c_privateRooms_cashout_history:
    case Move::c_privateRooms_cashout_history_host:
    case Move::c_privateRooms_cashout_approve_deny:
        break;
    default:
        return false;
    }
    in.readInt();
    const qint32 roomID = in.readInt();
    if (!m_left.contains(roomID))
        return false;
    // A reference, so the deduction below lands in the stored balance. Nothing here inserts into
    // m_left, which could move it.
    double& left = m_left[roomID];
    switch (id) {
    case Move::c_privateRooms_cashout_query:
        m_send(c, PayloadBuilder(Move::s_privateRooms_cashout_query).i32(roomID).money(left).money(0).payload());
        break;
    case Move::c_privateRooms_cashout: {
        // The wire carries hundredths: 2550 asks for 25.50. Zero, a negative amount or more than
        // the balance is refused, and the reply still goes out with the unchanged balance.
        const double amount = in.readDouble() / 100.0;
        const bool ok = amount > 0 && amount <= left;
        if (ok) {
            left -= amount;
            m_cashouts.append({ m_nextID++, m_playerID, roomID, amount, now(), 0, 0, 0, m_nickname, 0, 0 });
        }
        m_send(c, PayloadBuilder(Move::s_privateRooms_cashout).i32(roomID).money(left).money(0).boolean(ok).money(amount).payload());
        break;
    }
    case Move::c_privateRooms_cashout_history:
        m_send(c, cashoutListPayload(Move::s_privateRooms_cashout_history, roomID, m_cashouts, m_playerID));
        break;
    case Move::c_privateRooms_cashout_approve_deny: {
        const qint32 cashoutID = in.readInt();
        const bool approve = in.readInt() == 1;
        // A zero date means not yet, so a request that is already settled keeps its first date
        // when the message is repeated.
        for (WireCashout& w : m_cashouts)
            if (w.roomID == roomID && w.id == cashoutID && w.approvalDate == 0 && w.denyDate == 0)
                (approve ? w.approvalDate : w.denyDate) = now();
        m_send(c, PayloadBuilder(Move::s_privateRooms_cashout_approve_deny).i32(roomID).i32(cashoutID).payload());
        break;
    }
    // Only the host's history is left here, as the first switch let no other id through. No player
    // id is passed on, unlike for his own history.
    default:
        m_send(c, cashoutListPayload(Move::s_privateRooms_cashout_history_host, roomID, m_cashouts));
        break;
    }
    return true;
}

} // namespace felt::test
