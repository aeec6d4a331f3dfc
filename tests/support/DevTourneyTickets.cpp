// The satellite ticket screens of the dev server: a ticket kind with the
// tournaments that take and award it, a player's own ticket, and its exchange.
#include "DevTournaments.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"

#include <QDateTime>

namespace felt::test {

namespace W = tourneywire;
using G = GameConstants;

// Works in two modes: with awarding set it lists the tournaments that pay out this kind of ticket,
// otherwise those that accept it as an entrance. Completed ones are left out of both.
QList<W::TicketTourney> DevTournaments::ticketTourneys(qint32 kind, bool awarding) const
{
    QList<W::TicketTourney> out;
    for (const Tourney& t : m_tourneys) {
        const Format& f = format(t);
        // Ticket places award just the one kind, so for any other kind the awarding list is empty.
        bool listed = awarding && f.ticketPlaces > 0 && kind == DevTickets::SUNDAY_SEAT;
        for (const W::Entrance& e : f.rules.entrances)
            listed = listed || (!awarding && e.typeID == W::Entrance::SATELLITE && e.ticketKind == kind);
        if (!listed || t.state == G::COMPLETED)
            continue;
        W::TicketTourney ref;
        ref.ipPort = m_addressKey();
        ref.id = t.id;
        ref.state = t.state;
        ref.entries = qint32(t.entries.size());
        ref.maxPlayers = f.maxEntries;
        // A sit-and-go has no start time and sends 0, giving its field size instead; for a
        // scheduled tournament it is the other way round.
        ref.startsAt = t.sitnGo ? 0 : startsAt(t);
        ref.sitnGoPlayers = t.sitnGo ? f.maxEntries : 0;
        out.append(ref);
    }
    return out;
}

// Returns false only for ids that are not ticket requests. The first int of each request is read
// and dropped to bring the reader to the ids after it.
bool DevTournaments::ticketRequest(int c, qint32 id, WireReader& in, qint32 player)
{
    switch (id) {
    case Move::c_t_viewSatelliteTicket: {
        in.readInt();
        const qint32 kindID = in.readInt();
        W::TicketKind k;
        if (const W::TicketKind* known = tickets().kind(kindID))
            k = *known;
        else
            k.id = kindID; // an unknown kind shows as empty
        m_send(c, W::viewTicketKind(k, ticketTourneys(k.id, false), ticketTourneys(k.id, true)));
        return true;
    }
    case Move::c_t_viewPlayersSatelliteTicket: {
        in.readInt();
        const qint32 heldID = in.readInt();
        const qint32 kindID = in.readInt();
        const W::HeldTicket* held = player != 0 ? tickets().held(player, heldID) : nullptr;
        // The kind comes from the ticket held, not from the request; the requested kindID serves
        // only to fill the blank answer when no ticket is found.
        const W::TicketKind* kind = held ? tickets().kind(held->kind) : nullptr;
        W::HeldTicket t = held ? *held : W::HeldTicket { heldID, kindID, player, false, 0, 0 };
        W::TicketKind k = kind ? *kind : W::TicketKind { kindID, {}, {}, 0, 0, false, G::GOLD, 0 };
        m_send(c, W::viewHeldTicket(t, k, ticketTourneys(k.id, false), ticketTourneys(k.id, true)));
        return true;
    }
    case Move::c_t_exchangeSatelliteTicket: {
        in.readInt();
        const qint32 heldID = in.readInt();
        W::HeldTicket* held = player != 0 ? tickets().held(player, heldID) : nullptr;
        const W::TicketKind* kind = held ? tickets().kind(held->kind) : nullptr;
        // Starts as success, and the first check that fails replaces it. The order protects the
        // pointers: held and kind are tested for null before their fields are read. The ticket is
        // used up only when every check passes.
        qint32 code = G::SATELLITE_TICKET_EXCHANGE_RESPONSE____SUCCESS_TICKET_EXCHANGED;
        if (!held)
            code = G::SATELLITE_TICKET_EXCHANGE_RESPONSE____PLAYER_TICKET_NOT_FOUND;
        else if (held->used)
            code = G::SATELLITE_TICKET_EXCHANGE_RESPONSE____PLAYER_TICKET_ALREADY_USED;
        else if (!kind)
            code = G::SATELLITE_TICKET_EXCHANGE_RESPONSE____TICKET_NOT_FOUND;
        else if (!kind->exchangeable)
            code = G::SATELLITE_TICKET_EXCHANGE_RESPONSE____TICKET_NOT_EXCHANGEABLE;
        else if (kind->expires > 0 && kind->expires < double(QDateTime::currentMSecsSinceEpoch()))
            code = G::SATELLITE_TICKET_EXCHANGE_RESPONSE____TICKET_EXPIRED_ALREADY;
        else
            tickets().use(*held);
        DevWallets* wallets = m_accounts.wallets ? m_accounts.wallets() : nullptr;
        // Success implies that kind was found, so it can be dereferenced here. The amount goes to
        // the balance in the currency of the ticket kind.
        if (code == G::SATELLITE_TICKET_EXCHANGE_RESPONSE____SUCCESS_TICKET_EXCHANGED && wallets)
            wallets->of(player).of(kind->currencyTypeID) += kind->exchangeAmount;
        m_send(c, W::exchanged(code, heldID));
        return true;
    }
    default:
        return false;
    }
}

} // namespace felt::test
