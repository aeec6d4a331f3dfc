// What a tournament does with its dev tables: entrants seated and unseated
// between hands, the blinds raised, pauses for breaks, and a person's own seat
// that he looks at, looks away from and comes back to.
#include "DevTable.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"

namespace felt::test {

bool DevTable::isTourney() const
{
    return GameConstants::isTournamentStructure(m_setup.gameTypeID) || GameConstants::isSitnGoStructure(m_setup.gameTypeID);
}

// Does nothing for a seat out of range or taken, or for a stack of zero or less. A person who
// isn't watching yet gets a seat without a connection, which attach() later finds by his playerID.
void DevTable::seatEntrant(int seat, const QString& nickname, qint64 stack, qint32 playerID, int connection)
{
    if (seat < 0 || seat >= m_seats.size() || m_seats[seat].taken || stack <= 0)
        return;
    Seat& s = m_seats[seat];
    // Starts from a blank seat so that no flag, bet or card of the former player carries over.
    s = Seat {};
    s.taken = true;
    s.nickname = nickname;
    s.stack = stack;
    s.playerID = playerID;
    s.sittingIn = true;
    // The seatOf() test keeps a connection to one seat at this table.
    if (playerID != 0 && m_watchers.contains(connection) && seatOf(connection) < 0)
        s.connection = connection;
    const int hero = s.connection;
    // Tournament chips go whole on the wire, the join's stack too.
    stream(Move::s_seatJoin, [=](PayloadBuilder& p, int c) {
        p.i32(seat).str(nickname).i32(0).f64(double(stack)).boolean(c == hero);
    });
    seatsChanged();
    kick();
}

// Returns 0 also when it refuses: a bad or empty seat, or one still in a hand. The caller can't
// tell these apart by the result.
qint64 DevTable::unseat(int seat)
{
    if (seat < 0 || seat >= m_seats.size() || !m_seats[seat].taken || m_seats[seat].inHand)
        return 0;
    const qint64 stack = m_seats[seat].stack;
    standUp(seat);
    return stack;
}

// With 1500 in the seat and 600 joining, the message carries 1500, 600 and 2100.
void DevTable::mergeInto(int seat, qint64 chips)
{
    if (seat < 0 || seat >= m_seats.size() || !m_seats[seat].taken || chips <= 0)
        return;
    Seat& s = m_seats[seat];
    const qint64 first = s.stack;
    s.stack += chips;
    const qint64 total = s.stack;
    stream(Move::s_t_multiEntry_mergeSeatsTable, [=](PayloadBuilder& p, int) {
        p.i32(seat).f64(double(first)).f64(double(chips)).f64(double(total));
    });
}

// The scripted players all share playerID 0, so asking for 0 finds nobody.
int DevTable::seatOfPlayer(qint32 playerID) const
{
    for (int i = 0; i < m_seats.size(); ++i)
        if (playerID != 0 && m_seats[i].taken && m_seats[i].playerID == playerID)
            return i;
    return -1;
}

QList<int> DevTable::freeSeats() const
{
    QList<int> out;
    for (int i = 0; i < m_seats.size(); ++i)
        if (!m_seats[i].taken)
            out.append(i);
    return out;
}

void DevTable::attach(int connection, qint32 playerID)
{
    detach(connection);
    const int seat = seatOfPlayer(playerID);
    if (seat >= 0) {
        m_seats[seat].connection = connection;
        m_seats[seat].away = false;
    }
    // Comes after the seat has its connection, so the snapshot that watch() sends is made for a
    // connection that already has its hero.
    watch(connection);
}

// Only a tournament person's seat loses its connection; a seat with playerID 0 keeps it.
void DevTable::detach(int connection)
{
    m_watchers.remove(connection);
    for (Seat& s : m_seats)
        if (s.connection == connection && s.playerID != 0)
            s.connection = -1;
}

void DevTable::imBack(int connection, int seat)
{
    if (seat < 0 || seat >= m_seats.size() || seatOf(connection) != seat)
        return;
    m_seats[seat].away = false;
}

// Zero is refused because a stored 0 means "unchanged"; equal blinds pass.
void DevTable::setBlinds(qint64 smallBlind, qint64 bigBlind)
{
    if (smallBlind <= 0 || bigBlind < smallBlind)
        return;
    m_nextSmallBlind = smallBlind;
    m_nextBigBlind = bigBlind;
}

void DevTable::setPaused(bool paused)
{
    m_paused = paused;
    if (!paused)
        kick();
}

void DevTable::setHeld(bool held)
{
    m_held = held;
    if (!held)
        kick();
}

void DevTable::toWatchers(const QByteArray& payload)
{
    for (int c : std::as_const(m_watchers))
        m_send(c, payload);
}

void DevTable::foldFor(int seat)
{
    if (seat != m_turn)
        return;
    const Seat& s = m_seats[seat];
    // A detached seat has connection -1, which isn't among the watchers, so it goes on to the fold
    // or check.
    if (!s.away && m_watchers.contains(s.connection)) {
        prompt(seat); // back in the meantime
        return;
    }
    // Folds only when there is something to pay: 100 in against a bet of 200 folds, 200 against
    // 200 checks.
    apply(seat, s.bet < m_currentBet ? GameConstants::move_FOLD : GameConstants::move_CHECK, 0);
}

// Can be called at any time and repeatedly. The table has one timer for all it waits for, so an
// active one means something is already due. Pause and hold are both tested, so lifting one
// doesn't start a hand while the other stands.
void DevTable::kick()
{
    if (m_step < 0 && !m_timer.isActive() && !m_paused && !m_held)
        scheduleHand(m_pacing.dealMs);
}

} // namespace felt::test
