/*
 * Answers the dev server's room search from two in-memory lists: the rooms entered through list()
 * and the account's own join requests. A client searches by host nickname, queries a room it
 * found, asks to join it and may cancel that request later. The query only picks a dialog; the ask
 * is what stores a request, and a later query then reports it as unanswered. Message ids that are
 * not the search's return false and leave the reader untouched, so the caller can offer the
 * message elsewhere.
 */
#include "DevRoomsSearch.h"
#include "DevWallets.h"

#include "constants/Move.h"

#include <QDateTime>

namespace felt::test {

namespace {
double now() { return double(QDateTime::currentMSecsSinceEpoch()); }
} // namespace

DevRoomsSearch::DevRoomsSearch(qint32 playerID, QString nickname, std::function<double()> gold, Send send,
    std::function<bool(qint32)> member, std::function<QString()> ipPort)
    : m_playerID(playerID)
    , m_nickname(std::move(nickname))
    , m_gold(std::move(gold))
    , m_send(std::move(send))
    , m_member(std::move(member))
    , m_ipPort(std::move(ipPort))
{
}

// The pointer goes into m_listed, so it must not be kept across a call to list(), whose append may
// move the elements. With a duplicate room id the first entry wins.
const DevRoomsSearch::Listed* DevRoomsSearch::listed(qint32 roomID) const
{
    for (const Listed& l : m_listed)
        if (l.room.roomID == roomID)
            return &l;
    return nullptr;
}

bool DevRoomsSearch::answer(int c, qint32 id, WireReader& in)
{
    switch (id) {
    case Move::c_privateroom_isSearch_getList: {
        in.readInt();
        const QString nickname = in.readString();
        // Matching uses the trimmed text, but the reply echoes the nickname as it was sent. A
        // blank search has to be ruled out below, because contains() is true for an empty string
        // and would match every host.
        const QString wanted = nickname.trimmed();
        QList<const Listed*> found;
        for (const Listed& l : m_listed)
            if (!wanted.isEmpty() && l.hostNickname.contains(wanted, Qt::CaseInsensitive)
                && (!isShown || isShown(l.room.roomID)))
                found.append(&l);
        PayloadBuilder p(Move::s_privateroom_isSearch_getList);
        p.str(nickname).i32(qint32(found.size()));
        for (const Listed* l : found) {
            // A copy, so that the address current at this moment and the price go out without
            // changing the stored entry.
            WireRoom w = l->room;
            w.ipPort = m_ipPort();
            w.goldJoin = l->goldToJoin;
            writeRoom(p, w);
        }
        m_send(c, p.compressedPayload());
        return true;
    }
    case Move::c_privateroom_searchInvite_queryDialog: {
        in.readInt();
        const qint32 type = in.readInt();
        const qint32 roomID = in.readInt();
        const Listed* l = listed(roomID);
        if (!l)
            return true; // an unknown room gets no answer
        // The order decides which dialog appears: membership first, then a pending request, then
        // gold. A player who has already asked sees his open request even when his gold has run
        // out since.
        if (m_member(roomID)) {
            m_send(c, PayloadBuilder(Move::s_privateroom_searchInvite_queryDialog_error_alreadyJoined).i32(type).i32(roomID).payload());
            return true;
        }
        for (const Request& r : std::as_const(m_requests))
            if (r.roomID == roomID && r.playerID == m_playerID) {
                PayloadBuilder p(Move::s_privateroom_searchInvite_queryDialog_error_unansweredInvite);
                p.i32(type).i32(roomID);
                p.i32(r.id).i32(r.roomTypeID).i32(r.roomID).i32(r.playerID).f64(r.dateSent).f64(0).f64(0).f64(0).str(r.nickname);
                m_send(c, p.compressedPayload());
                return true;
            }
        if (!fitsIn(l->goldToJoin, m_gold())) {
            m_send(c, PayloadBuilder(Move::s_privateroom_searchInvite_queryDialog_error_insufficientGold)
                          .i32(type).i32(roomID).money(l->goldToJoin).money(m_gold()).payload());
            return true;
        }
        m_send(c, PayloadBuilder(Move::s_privateroom_searchInvite_queryDialog_success).i32(type).i32(roomID).payload());
        return true;
    }
    case Move::c_privateroom_searchInvite_askToJoin: {
        in.readInt();
        const qint32 type = in.readInt();
        const qint32 roomID = in.readInt();
        if (!listed(roomID) || m_member(roomID))
            return true;
        // Asking twice keeps the first request with its id and date, and success is sent again.
        // The first request gets id 7001, the next new one 7002.
        if (std::none_of(m_requests.cbegin(), m_requests.cend(),
                [&](const Request& r) { return r.roomID == roomID && r.playerID == m_playerID; }))
            m_requests.append(Request{ m_nextRequestID++, type, roomID, m_playerID, m_nickname, now() });
        m_send(c, PayloadBuilder(Move::s_privateroom_searchInvite_askToJoin_success).i32(type).i32(roomID).payload());
        return true;
    }
    case Move::c_privateroom_searchInvite_cancelInvite: {
        in.readInt();
        in.readInt();
        const qint32 roomID = in.readInt();
        const qint32 requestID = in.readInt();
        // Room and player must match as well as the request id; otherwise nothing is removed. No
        // reply is sent in either case.
        m_requests.removeIf([&](const Request& r) { return r.id == requestID && r.roomID == roomID && r.playerID == m_playerID; });
        return true;
    }
    default:
        return false;
    }
}

} // namespace felt::test
