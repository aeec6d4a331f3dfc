// The dev game server's lobby-wide answers: the connected statistics, the
// scheduled-shutdown notice (one the console announced), play now, a ring table's
// long-press detail and whether a table the client still shows has closed.
#include "DevGameServer.h"

#include "constants/CardConstants.h"
#include "constants/GameConstants.h"
#include "constants/Move.h"

#include <algorithm>

namespace felt::test {

bool DevGameServer::lobbyRequest(int c, qint32 id, WireReader& in)
{
    using G = GameConstants;
    switch (id) {
    case Move::c_connectedStats2: {
        int seated = 0;
        for (const DevTable* t : std::as_const(m_tables))
            seated += t->seatedCount();
        int people = 0;
        for (const Session& s : std::as_const(m_sessions))
            people += s.loggedIn ? 1 : 0;
        // One sit-and-go and one tournament run at any time.
        PayloadBuilder p(Move::s_connectedStats2);
        p.i32(qint32(m_tables.size())).i32(seated + people).i32(people).i32(qint32(m_pools.size())).i32(1).i32(1);
        p.i32(qint32(m_tables.size())).i32(qint32(DevLottery::defaultGames().size()));
        m_server.sendPayload(c, p.payload());
        return true;
    }
    case Move::c_scheduledShutdown_status:
        m_server.sendPayload(c, PayloadBuilder(Move::s_scheduledShutdown_status).boolean(m_shutdownAt > 0).payload());
        return true;
    case Move::c_scheduledShutdown_view:
        m_server.sendPayload(c, shutdownView());
        return true;
    case Move::c_playNowRequest: {
        // The public table with the most free seats opens for the player to sit at.
        in.readInt();
        const qint32 requestID = in.readInt();
        const DevTable* best = nullptr;
        for (const DevTable* t : std::as_const(m_tables))
            if (t->seatedCount() < t->setup().seats
                && (!best || t->setup().seats - t->seatedCount() > best->setup().seats - best->seatedCount()))
                best = t;
        m_server.sendPayload(c, PayloadBuilder(Move::s_playNowReply).i32(requestID).boolean(best != nullptr).payload());
        if (best) {
            const DevTableSetup& s = best->setup();
            m_server.sendPayload(c, PayloadBuilder(Move::s_reconnectRingGameTable).i32(G::ROOM_TYPE____PUBLIC_LOBBY).i32(-1)
                .i32(s.gameTypeID).i32(s.gameTourneyID).i32(s.tableID).i32(s.seats).i32(-1).str(s.name).payload());
        }
        return true;
    }
    case Move::c_ringGame_longPress: {
        in.readInt();
        in.readInt(); // room type
        in.readInt(); // room id
        const qint32 gameTypeID = in.readInt();
        const qint32 tableID = in.readInt();
        if (const DevTable* t = table(gameTypeID, -1, tableID))
            m_server.sendPayload(c, t->longPressPayload());
        return true;
    }
    case Move::c_handHistoryForPeriod: {
        // The hands the account played at the room's tables between the two
        // times (seconds), newest first.
        in.readInt();
        const double from = in.readDouble() * 1000;
        const double to = in.readDouble() * 1000;
        const qint32 roomTypeID = in.readInt();
        const qint32 roomID = in.readInt();
        const QList<DevTable*> tables = roomTypeID == G::ROOM_TYPE____PUBLIC_LOBBY ? m_tables : m_rooms->tablesOf(roomID);
        QList<QPair<const DevTable*, const DevTable::HandRecord*>> hands;
        for (const DevTable* t : tables)
            for (const DevTable::HandRecord& h : t->history())
                if (h.cards.contains(m_account.nickname) && h.started >= from && h.started <= to)
                    hands.append({ t, &h });
        std::sort(hands.begin(), hands.end(), [](const auto& a, const auto& b) { return a.second->started > b.second->started; });
        PayloadBuilder p(Move::s_handHistoryForPeriod);
        p.i32(qint32(hands.size())).i32(roomTypeID).i32(roomID);
        for (const auto& [t, h] : std::as_const(hands)) {
            const auto cards = h->cards.value(m_account.nickname);
            p.i32(qint32(h->number)).i32(t->setup().gameTypeID).i32(t->setup().gameTourneyID).i32(t->setup().tableID);
            p.str(h->text).f64(h->started).f64(h->finished);
            p.str(CardConstants::getString(cards[0])).str(CardConstants::getString(cards[1])).str(QString()).str(QString());
        }
        m_server.sendPayload(c, p.compressedPayload());
        return true;
    }
    case Move::c_tableCheckIfClosed: {
        // Answered only for a ring or fast-fold table that is gone; a
        // tournament's tables are the tournaments' to answer for.
        WireReader peek = in; // left unread for the tournaments
        peek.readInt();
        const qint32 g = peek.readInt();
        const qint32 t = peek.readInt();
        const qint32 tableID = peek.readInt();
        const bool pool = std::any_of(m_pools.cbegin(), m_pools.cend(), [t](const Pool& p) { return p.gameID == t; });
        if (t != -1 && !pool)
            return false;
        if (!table(g, t, tableID))
            m_server.sendPayload(c, PayloadBuilder(Move::s_tableClosed).i32(g).i32(t).i32(tableID).boolean(true).payload());
        return true;
    }
    default:
        return false;
    }
}

} // namespace felt::test
