/*
 * Keeps every player's tickets in memory, by player, beside the list of ticket kinds. All access
 * to held tickets goes through of(), which makes a player's starting tickets the first time he is
 * asked for, so no set-up call is needed. held() and unused() give pointers into those lists for
 * use() to mark; they hold only until the list or the map changes, as award() does.
 */
#include "DevTickets.h"

#include "constants/GameConstants.h"

#include <QDateTime>

namespace felt::test {

namespace W = tourneywire;

namespace {
constexpr double DAY_MS = 24.0 * 3600 * 1000;
double now() { return double(QDateTime::currentMSecsSinceEpoch()); }
} // namespace

QList<W::TicketKind> DevTickets::seedKinds()
{
    W::TicketKind seat;
    seat.id = SUNDAY_SEAT;
    seat.name = QStringLiteral("Sunday Seat");
    seat.description = QStringLiteral("A seat in the Sunday final");
    seat.created = now() - 60 * DAY_MS;
    seat.expires = now() + 90 * DAY_MS;
    seat.exchangeable = true;
    seat.currencyTypeID = GameConstants::GOLD;
    seat.exchangeAmount = 5;
    return { seat };
}

const W::TicketKind* DevTickets::kind(qint32 id) const
{
    for (const W::TicketKind& k : m_kinds)
        if (k.id == id)
            return &k;
    return nullptr;
}

QList<W::HeldTicket>& DevTickets::of(qint32 playerID)
{
    auto it = m_held.find(playerID);
    if (it == m_held.end()) {
        // The ids 501 and 502 repeat for each player, so a ticket id means something only together
        // with its player. Awarded ones count from 601 and can't clash with them.
        W::HeldTicket fresh { 501, SUNDAY_SEAT, playerID, false, now() - 26 * DAY_MS, 0 };
        W::HeldTicket spent { 502, SUNDAY_SEAT, playerID, true, now() - 56 * DAY_MS, now() - 42 * DAY_MS };
        it = m_held.insert(playerID, { fresh, spent });
    }
    return *it;
}

QList<W::HeldTicket> DevTickets::heldBy(qint32 playerID)
{
    return of(playerID);
}

W::HeldTicket* DevTickets::held(qint32 playerID, qint32 ticketID)
{
    for (W::HeldTicket& t : of(playerID))
        if (t.id == ticketID)
            return &t;
    return nullptr;
}

W::HeldTicket* DevTickets::unused(qint32 playerID, qint32 kindID)
{
    for (W::HeldTicket& t : of(playerID))
        if (t.kind == kindID && !t.used)
            return &t;
    return nullptr;
}

void DevTickets::use(W::HeldTicket& ticket)
{
    ticket.used = true;
    ticket.usedAt = now();
}

// Picks the latest usedAt, so a ticket used a minute ago comes back before the starting one used
// 42 days ago. Without a used ticket of the kind nothing happens.
void DevTickets::giveBack(qint32 playerID, qint32 kindID)
{
    W::HeldTicket* last = nullptr;
    for (W::HeldTicket& t : of(playerID))
        if (t.kind == kindID && t.used && (!last || t.usedAt > last->usedAt))
            last = &t;
    if (last) {
        last->used = false;
        last->usedAt = 0;
    }
}

void DevTickets::award(qint32 playerID, qint32 kindID)
{
    of(playerID).append({ m_nextID++, kindID, playerID, false, now(), 0 });
}

// Each list is preceded by its length, and the order of the two is part of the message.
void DevTickets::writeAccount(PayloadBuilder& p, qint32 playerID)
{
    const QList<W::HeldTicket>& held = of(playerID);
    p.i32(qint32(held.size()));
    for (const W::HeldTicket& t : held)
        W::heldTicket(p, t);
    p.i32(qint32(m_kinds.size()));
    for (const W::TicketKind& k : m_kinds)
        W::ticketKind(p, k);
}

} // namespace felt::test
