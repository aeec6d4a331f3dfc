#pragma once

#include "TourneyEntryWire.h"

#include <QHash>
#include <QList>

namespace felt::test {

// The satellite tickets of the dev server's accounts: one ticket kind, the
// "Sunday Seat", which the satellite sit-and-go awards and the Sunday final takes
// as its entrance; each account starts with one such ticket unused and one used.
// Kept once for every game server (the account service holds it), so the
// account screen and the ticket screens show the same tickets.
class DevTickets {
public:
    static constexpr qint32 SUNDAY_SEAT = 7;

    const tourneywire::TicketKind* kind(qint32 id) const;
    const QList<tourneywire::TicketKind>& kinds() const { return m_kinds; }
    QList<tourneywire::HeldTicket> heldBy(qint32 playerID);
    // The player's ticket of that id, or null.
    tourneywire::HeldTicket* held(qint32 playerID, qint32 ticketID);
    // An unused ticket of the kind, or null.
    tourneywire::HeldTicket* unused(qint32 playerID, qint32 kind);
    void use(tourneywire::HeldTicket& ticket);
    void giveBack(qint32 playerID, qint32 kind); // the last one used of the kind
    void award(qint32 playerID, qint32 kind);
    // The account reply's tickets: the player's held tickets, then the kinds.
    void writeAccount(PayloadBuilder& p, qint32 playerID);

private:
    QList<tourneywire::HeldTicket>& of(qint32 playerID);
    QList<tourneywire::TicketKind> m_kinds = seedKinds();
    QHash<qint32, QList<tourneywire::HeldTicket>> m_held;
    qint32 m_nextID = 601;
    static QList<tourneywire::TicketKind> seedKinds();
};

} // namespace felt::test
