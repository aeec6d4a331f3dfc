/*
 * Runs one poker table as a state machine: m_step walks the HAND list, and a single timer with a
 * single pending callback drives each step, scripted move and player's time limit. Requests from
 * connections check seat, turn and hand first; a betting move then goes through apply(), which
 * books the chips and calls nextTurn() to pick the next player, close the round or jump to the
 * award. A step of -1 means that no hand is running. Amounts are integers, hundredths for cash and
 * whole chips for tournaments. Table events go out through stream(), which numbers them, while
 * snapshotFor() gives a new watcher the whole state.
 */
#include "DevTable.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "models/TableModel.h"
#include "network/decode/HoleCards.h"

#include <QDateTime>

#include <algorithm>
#include <bit>
#include <cstdio>

namespace felt::test {

namespace {

using G = GameConstants;

// The hand's steps in order. A betting step waits for the players; the award
// step is also where a hand ends when all but one fold.
constexpr int AWARD_STEP = 10;

// Per hand (by hand number and seat), what a scripted player does preflop, on the flop, turn and river.
using Plan = std::array<int, 4>;
// intentOf() casts these numbers to Intent, so they have to stay in step with that enum's values.
enum : int { P = 0, A = 1, T = 2 }; // passive, aggressive, timid
// A row is picked by hand number and seat, a column by street. Row 5, for instance, is passive
// preflop, timid on the flop, aggressive on the turn and passive on the river.
const Plan PLANS[] = {
    { P, P, P, P },
    { A, P, T, P },
    { T, T, T, T },
    { P, A, P, T },
    { A, A, P, P },
    { P, T, A, P },
    { T, P, P, A },
};

} // namespace

// The scripted players who still have chips, in seat order.
QList<int> DevTable::scriptedSeats() const
{
    QList<int> out;
    for (int seat = 0; seat < m_seats.size(); ++seat)
        if (m_seats[seat].taken && m_seats[seat].isScripted() && m_seats[seat].stack > 0)
            out.append(seat);
    return out;
}

// Five cards or fewer come back unchanged; seven are tried with each pair of cards left out in
// turn.
QList<int> DevTable::bestFive(const QList<int>& cards)
{
    QList<int> best;
    quint32 bestRank = 0;
    const int n = int(cards.size());
    if (n <= 5)
        return cards;
    // Every five of them: at most 21 for seven cards.
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            QList<int> five;
            for (int i = 0; i < n; ++i)
                if (i != a && i != b)
                    five.append(cards[i]);
            if (five.size() != 5)
                continue;
            const quint32 r = handRank(five);
            // Strictly greater, so among equal hands the first one found stays and the result
            // follows the order of the cards given.
            if (best.isEmpty() || r > bestRank) {
                best = five;
                bestRank = r;
            }
        }
    return best;
}

// Ranks a hand as one number, where a greater number wins and equal numbers split. A card is 0 to
// 51: c % 13 is its rank, from 0 for a deuce to 12 for an ace, and c / 13 its suit. The category
// sits above five 4-bit ranks, so a pair of aces with king, queen and jack is 0x1CBA90. Seven
// cards can be ranked directly, without choosing five first.
quint32 DevTable::handRank(const QList<int>& cards)
{
    int count[13] = {};
    quint16 suitMask[4] = {};
    quint16 mask = 0;
    for (int c : cards) {
        count[c % 13]++;
        suitMask[c / 13] |= quint16(1u << (c % 13));
        mask |= quint16(1u << (c % 13));
    }
    const auto pack = [](int category, std::initializer_list<int> ranks) {
        quint32 v = quint32(category);
        int n = 0;
        for (int r : ranks) {
            v = (v << 4) | quint32(r);
            ++n;
        }
        // Fills up to five ranks so that the category is in the same bits for all hands. Without
        // it an ace-high straight would be 0x4C and lose to any ace-high hand with no pair.
        for (; n < 5; ++n)
            v <<= 4;
        return v;
    };
    // The high card of the best straight in the ranks, -1 when none; the ace also plays low.
    const auto straightHigh = [](quint16 m) {
        for (int hi = 12; hi >= 3; --hi) {
            bool ok = true;
            for (int k = 0; k < 5 && ok; ++k) {
                // A rank below the deuce reads the ace instead. With hi at 3 the ranks looked at
                // are 3, 2, 1, 0 and 12, which is five-high, and 3 is returned.
                const int r = hi - k < 0 ? 12 : hi - k;
                ok = (m >> r) & 1;
            }
            if (hi == 3 && ok)
                ok = (m >> 12) & 1;
            if (ok)
                return hi;
        }
        return -1;
    };
    // The n highest ranks in the mask, without the skipped ones. The list is filled with zeros to
    // five entries, so callers can index it even when the hand has fewer kickers than they ask
    // for.
    const auto topRanks = [](quint16 m, int n, int skip1 = -1, int skip2 = -1) {
        QList<int> out;
        for (int r = 12; r >= 0 && out.size() < n; --r)
            if (((m >> r) & 1) && r != skip1 && r != skip2)
                out.append(r);
        while (out.size() < 5)
            out.append(0);
        return out;
    };
    // Looks for the straight within one suit's mask. Five hearts 2, 4, 6, 8, 10 with the clubs 3
    // and 5 hold both a straight and a flush, but no straight flush.
    for (quint16 sm : suitMask) {
        if (std::popcount(sm) >= 5) {
            const int sf = straightHigh(sm);
            if (sf >= 0)
                return pack(8, { sf });
        }
    }
    // Seven cards can hold two sets of three or three pairs, hence the second slots. The scan runs
    // from the ace down, so the first one found is the higher.
    int quads = -1, trips = -1, trips2 = -1, pair = -1, pair2 = -1;
    for (int r = 12; r >= 0; --r) {
        if (count[r] == 4 && quads < 0)
            quads = r;
        else if (count[r] == 3) {
            if (trips < 0)
                trips = r;
            else if (trips2 < 0)
                trips2 = r;
        } else if (count[r] == 2) {
            if (pair < 0)
                pair = r;
            else if (pair2 < 0)
                pair2 = r;
        }
    }
    if (quads >= 0)
        return pack(7, { quads, topRanks(mask, 1, quads)[0] });
    // A second three of a kind serves as the pair: three aces, three kings and a queen rank as
    // aces full of kings. The unused one of the two is -1, which max() drops.
    if (trips >= 0 && (trips2 >= 0 || pair >= 0))
        return pack(6, { trips, std::max(trips2, pair) });
    for (quint16 sm : suitMask) {
        if (std::popcount(sm) >= 5) {
            const QList<int> t = topRanks(sm, 5);
            return pack(5, { t[0], t[1], t[2], t[3], t[4] });
        }
    }
    // Reached only when there is no flush or full house, as those outrank a straight.
    if (const int s = straightHigh(mask); s >= 0)
        return pack(4, { s });
    if (trips >= 0) {
        const QList<int> k = topRanks(mask, 2, trips);
        return pack(3, { trips, k[0], k[1] });
    }
    // Only the two best pairs are skipped, so a third pair can supply the kicker: aces, kings,
    // queens and a jack play the queen.
    if (pair >= 0 && pair2 >= 0)
        return pack(2, { pair, pair2, topRanks(mask, 1, pair, pair2)[0] });
    if (pair >= 0) {
        const QList<int> k = topRanks(mask, 3, pair);
        return pack(1, { pair, k[0], k[1], k[2] });
    }
    const QList<int> t = topRanks(mask, 5);
    return pack(0, { t[0], t[1], t[2], t[3], t[4] });
}

// The position in this list is the value of m_step, and nextTurn() moves on by adding one, so each
// betting step must be followed by what comes after its round. A step added before the award also
// needs a higher AWARD_STEP.
const DevTable::ScriptStep DevTable::HAND[] = {
    { &DevTable::startHand, "start" },
    { &DevTable::postBlinds, "blinds" },
    { &DevTable::dealHoleCards, "hole cards" },
    { &DevTable::betPreflop, "preflop betting" },
    { &DevTable::dealFlop, "flop" },
    { &DevTable::betFlop, "flop betting" },
    { &DevTable::dealTurn, "turn" },
    { &DevTable::betTurn, "turn betting" },
    { &DevTable::dealRiver, "river" },
    { &DevTable::betRiver, "river betting" },
    { &DevTable::award, "award" }, // AWARD_STEP
    { &DevTable::endHand, "end" },
};

// The hand number starts one below the first, since startHand() adds one before it uses it. The
// generator is seeded from the setup, so the same seed and the same course of events give the same
// cards.
DevTable::DevTable(const DevTableSetup& setup, const DevAccount& account, const DevPacing& pacing, Send send,
                   QObject* parent)
    : QObject(parent)
    , m_setup(setup)
    , m_account(account)
    , m_pacing(pacing)
    , m_send(std::move(send))
    , m_seats(setup.seats)
    , m_rng(setup.seed)
    , m_handNumber(setup.firstHandNumber - 1)
{
    // Stops the build when the list's length no longer fits AWARD_STEP, which has to be followed
    // by exactly one step.
    static_assert(sizeof(HAND) / sizeof(HAND[0]) == AWARD_STEP + 2);
    // A table made with its own turn time gives its players that long.
    if (setup.turnSeconds > 0)
        m_pacing.heroSeconds = setup.turnSeconds;
    for (const DevTableSetup::Bot& b : setup.bots) {
        if (b.seat < 0 || b.seat >= m_seats.size())
            continue;
        Seat& s = m_seats[b.seat];
        s.taken = true;
        s.nickname = b.nickname;
        s.stack = b.stack;
        s.sittingIn = true;
    }
    m_timer.setSingleShot(true);
    // The callback is moved out and the member cleared before it runs, because running it usually
    // sets the next one; clearing afterwards would wipe that.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        auto f = std::move(m_pending);
        m_pending = nullptr;
        if (f)
            f();
    });
}

int DevTable::seatedCount() const
{
    return int(std::count_if(m_seats.begin(), m_seats.end(), [](const Seat& s) { return s.taken; }));
}

// Counts chips bought during a hand that wait to be added, but not the current bet. It is -1 for a
// connection without a seat.
qint64 DevTable::stackOf(int connection) const
{
    const int seat = seatOf(connection);
    return seat < 0 ? -1 : m_seats[seat].stack + m_seats[seat].pendingChips;
}

// Stack plus the bet of the current round, -1 for an empty seat. Chips from earlier rounds of the
// hand are in the pot and not counted here.
QList<qint64> DevTable::chipsBySeat() const
{
    QList<qint64> out;
    for (const Seat& s : m_seats)
        out.append(s.taken ? s.stack + s.bet : -1);
    return out;
}

// ----- Requests -----

void DevTable::watch(int connection)
{
    // The snapshot goes out before any later event, so the watcher has a state to apply events to.
    // A player whose turn it is gets his options again, but his clock isn't restarted.
    m_watchers.insert(connection);
    m_send(connection, snapshotFor(connection));
    const int seat = seatOf(connection);
    if (seat >= 0 && seat == m_turn)
        sendOptions(seat);
    // Wakes an idle table, since a cash table stops dealing when nobody watches. The timer check
    // keeps a pause that already runs from being cut short.
    if (m_step < 0 && !m_timer.isActive())
        scheduleHand(m_pacing.dealMs);
}

void DevTable::resync(int connection)
{
    if (m_watchers.contains(connection))
        watch(connection);
}

PayloadBuilder DevTable::adMessage(qint32 id) const
{
    PayloadBuilder p(id);
    p.i32(m_setup.gameTypeID).i32(m_setup.gameTourneyID).i32(m_setup.tableID).i32(1).i32(-1);
    return p;
}

void DevTable::adBeforeNextHand(int ms)
{
    if (ms <= 0)
        return;
    // Kept for endHand(), which calls this again once the step is back at -1.
    if (m_step >= 0) {
        m_adNext = ms; // once this hand is over
        return;
    }
    // Between hands: the pause becomes the ad's, and the next hand waits for it.
    m_adUntil = double(QDateTime::currentMSecsSinceEpoch()) + ms;
    toWatchers(adMessage(Move::s_ads_show).f64(double(ms)).payload());
    // Replaces the running pause. A table that is idle stays idle, with no hand scheduled by the
    // ad.
    if (m_timer.isActive())
        scheduleHand(ms);
}

void DevTable::close()
{
    // Timer and watchers go first, so no step can run and no event is sent while the seats are
    // emptied.
    m_timer.stop();
    m_pending = nullptr;
    m_watchers.clear();
    m_step = -1;
    // What the people had here goes back to where it came from; a hand cut short keeps what was bet.
    for (Seat& s : m_seats) {
        // Seats without a connection and tournament seats keep their contents, as they have no
        // purse to go back to.
        if (!s.taken || s.connection < 0 || isTourney())
            continue;
        toPurse(s.connection, s.stack + s.pendingChips);
        s = Seat {};
    }
}

// The purse's chips in hundredths, 12.5 becoming 1250. A table without a purse callback gives -1,
// which callers take as no limit; a connection without a purse gives 0.
qint64 DevTable::available(int connection) const
{
    if (!purse)
        return -1;
    const double* chips = purse(connection);
    return chips ? std::max<qint64>(0, std::llround(*chips * 100)) : 0;
}

// Adds to the purse, or takes from it when negative. The sum is made in whole hundredths so that
// repeated changes don't gather rounding errors: 10 chips and -250 leave 7.5.
void DevTable::toPurse(int connection, qint64 hundredths)
{
    if (!purse || hundredths == 0)
        return;
    if (double* chips = purse(connection))
        *chips = double(std::llround(*chips * 100) + hundredths) / 100;
}

void DevTable::leave(int connection)
{
    if (isTourney()) {
        detach(connection);
        return;
    }
    const int seat = seatOf(connection);
    if (seat >= 0) {
        Seat& s = m_seats[seat];
        if (s.inHand && !s.folded) {
            // On his own turn the fold has to go through apply(), which passes the turn on; the
            // timer is stopped so that his time limit can't fire as well. Out of turn he is only
            // marked as folded, and the player to act keeps his clock.
            if (m_turn == seat) {
                m_timer.stop();
                apply(seat, G::move_FOLD, 0);
            } else {
                s.folded = true;
                stream(Move::s_muckHand, [seat](PayloadBuilder& p, int) { p.i32(seat); });
            }
        }
        // What he bet this hand stays in the pot; the rest goes back.
        toPurse(connection, m_seats[seat].stack + m_seats[seat].pendingChips);
        // Comes after the refund, as it wipes the seat, and before the watcher is removed, so the
        // leaver still gets his own exit event.
        standUp(seat);
    }
    m_watchers.remove(connection);
}

// Only offers the buy-in dialog and reserves nothing. The player is seated when addChips()
// arrives, which checks the seat again.
void DevTable::requestSeat(int connection, int seat)
{
    if (isTourney() || seatOf(connection) >= 0)
        return; // one seat per player
    if (seat < 0 || seat >= m_seats.size() || m_seats[seat].taken) {
        toOne(connection, tableMessage(Move::s_ringGame_joinMessage_tableFull));
        return;
    }
    // The buy-in is what the purse holds, up to the table's maximum.
    const qint64 have = available(connection);
    if (have >= 0 && have < m_setup.minBuyIn) {
        toOne(connection, tableMessage(Move::s_ringGame_joinMessage_insufficentFunds).f64(double(have)).f64(0));
        return;
    }
    // With a maximum of 10000 and 3000 in the purse the dialog goes up to 3000; without a purse it
    // goes up to the maximum.
    const qint64 most = have >= 0 ? std::min(m_setup.maxBuyIn, have) : m_setup.maxBuyIn;
    PayloadBuilder p = tableMessage(Move::s_ringGame_addChipsPopulateDialog);
    p.i32(seat).f64(double(m_setup.minBuyIn)).f64(double(most)).f64(0).f64(0).f64(0);
    p.i32(G::CHIPS).boolean(false);
    toOne(connection, p);
}

void DevTable::requestAddChips(int connection, int seat)
{
    if (isTourney() || seat != seatOf(connection))
        return;
    // Chips still waiting for the hand's end count as on the table here, so repeated requests
    // can't go past the maximum.
    qint64 room = std::max<qint64>(0, m_setup.maxBuyIn - stackOf(connection));
    if (room == 0) {
        toOne(connection, tableMessage(Move::s_ringGame_addChipsMessage_maxBuyinAlready).f64(double(m_setup.maxBuyIn)));
        return;
    }
    const qint64 have = available(connection);
    if (have == 0) {
        toOne(connection, tableMessage(Move::s_ringGame_addChipsMessage_allChipsOnTable).f64(double(stackOf(connection))));
        return;
    }
    if (have > 0)
        room = std::min(room, have);
    PayloadBuilder p = tableMessage(Move::s_ringGame_addChipsPopulateDialog);
    // The least amount is a big blind, or the remaining room if that is smaller: with 60 left and
    // a big blind of 100, both bounds are 60.
    p.i32(seat).f64(double(std::min(m_setup.bigBlind, room))).f64(double(room)).f64(0).f64(0).f64(0);
    p.i32(G::CHIPS).boolean(false);
    toOne(connection, p);
}

// Serves two requests: more chips when the seat is the caller's own, and a buy-in when he has no
// seat and this one is free.
void DevTable::addChips(int connection, int seat, qint64 amount)
{
    if (isTourney() || seat < 0 || seat >= m_seats.size() || amount <= 0)
        return;
    Seat& s = m_seats[seat];
    const int own = seatOf(connection);
    if (own == seat) {
        // More chips for a seated hero: now between hands, else when the hand ends.
        amount = std::min(amount, m_setup.maxBuyIn - stackOf(connection));
        if (amount <= 0)
            return;
        const qint64 have = available(connection);
        if (have >= 0 && amount > have) {
            toOne(connection, tableMessage(Move::s_ringGame_addChipsMessage_insufficentFunds).f64(double(have))
                                  .f64(double(stackOf(connection))));
            return;
        }
        // Taken at once, also when the chips reach the seat after the hand.
        toPurse(connection, -amount);
        // During a hand the chips wait in pendingChips, so the stack can't grow between two bets;
        // endHand() adds them.
        if (s.inHand && m_step >= 0) {
            s.pendingChips += amount;
            toOne(connection, tableMessage(Move::s_ringGame_addChipsMessage_successAddedAfterHand).f64(double(amount)));
            return;
        }
        s.stack += amount;
        toOne(connection, tableMessage(Move::s_ringGame_addChipsMessage_success).f64(double(amount)));
        const qint64 stack = s.stack;
        stream(Move::s_seatMoney, [seat, stack](PayloadBuilder& p, int) { p.i32(seat).f64(double(stack)); });
        return;
    }
    // A player who sits elsewhere can't buy in here, and a seat taken since the dialog was offered
    // is refused without a reply.
    if (own >= 0 || s.taken)
        return;
    // A buy-in: the hero sits down, in, and is dealt in from the next hand.
    const qint64 buyIn = std::clamp(amount, m_setup.minBuyIn, m_setup.maxBuyIn);
    // Checked after the clamp, because a figure under the minimum has been raised to it and may
    // now be more than the purse holds.
    const qint64 have = available(connection);
    if (have >= 0 && buyIn > have) {
        toOne(connection, tableMessage(Move::s_ringGame_joinMessage_insufficentFunds).f64(double(have)).f64(0));
        return;
    }
    toPurse(connection, -buyIn);
    // Made a watcher before the events below, so that he receives his own join.
    m_watchers.insert(connection);
    s = Seat {};
    s.taken = true;
    s.nickname = m_account.nickname;
    s.connection = connection;
    s.stack = buyIn;
    s.sittingIn = true;
    const QString nickname = s.nickname;
    const qint64 stack = s.stack;
    // The join's stack is in whole units, as the client reads it.
    stream(Move::s_seatJoin, [=](PayloadBuilder& p, int c) {
        // The last field differs per receiver: it tells a client whether the new seat is its own.
        p.i32(seat).str(nickname).i32(0).f64(double(stack) / 100).boolean(c == connection);
    });
    stream(Move::s_seatMoney, [seat, stack](PayloadBuilder& p, int) { p.i32(seat).f64(double(stack)); });
    stream(Move::s_seatSitinSitout, [seat](PayloadBuilder& p, int) { p.i32(seat).boolean(true).boolean(false); });
    seatsChanged();
    if (m_step < 0 && !m_timer.isActive())
        scheduleHand(m_pacing.dealMs);
}

// Seats a player directly, with no purse, no events and no hand scheduled; a taken or invalid seat
// or a second seat is ignored.
void DevTable::seatHero(int connection, int seat, qint64 stack)
{
    if (seat < 0 || seat >= m_seats.size() || m_seats[seat].taken || seatOf(connection) >= 0)
        return;
    Seat& s = m_seats[seat];
    s.taken = true;
    s.nickname = m_account.nickname;
    s.connection = connection;
    s.stack = stack;
    s.sittingIn = true;
}

void DevTable::sitIn(int connection, int seat, bool sitIn)
{
    if (isTourney() || seat < 0 || seat != seatOf(connection))
        return;
    Seat& s = m_seats[seat];
    if (sitIn && s.stack <= 0)
        return;
    // Read when the next hand starts. A player who sits out in the middle of a hand stays in it
    // and still gets his turns.
    s.sittingIn = sitIn;
    stream(Move::s_seatSitinSitout, [seat, sitIn](PayloadBuilder& p, int) { p.i32(seat).boolean(sitIn).boolean(false); });
    if (sitIn && m_step < 0 && !m_timer.isActive())
        scheduleHand(m_pacing.dealMs);
}

// Takes a move only from the seat whose turn it is in a running hand. Anything else, such as a
// late click, is dropped and the current clock runs on.
void DevTable::heroMove(int connection, int seat, int move, qint64 amount)
{
    if (seat < 0 || seat != seatOf(connection) || seat != m_turn || m_step < 0)
        return;
    const Seat& s = m_seats[seat];
    const qint64 toCall = m_currentBet - s.bet;
    switch (move) {
    case G::move_FOLD:
        break;
    case G::move_CHECK:
        // A check against a bet is ignored rather than turned into a fold, so the player can still
        // choose.
        if (toCall > 0)
            return;
        break;
    case G::move_CALL:
        if (toCall <= 0)
            move = G::move_CHECK;
        break;
    // With 200 to match, a raise figure of 300 becomes a raise to 500. apply() then brings the
    // total within the least raise and the player's stack.
    case G::move_BET:
    case G::move_RAISE:
        // The figure is what goes on top of the bet to match (nothing to match
        // for a bet): the bet or raise is to that bet plus the figure.
        amount = m_currentBet + std::clamp<qint64>(amount, 0, s.bet + s.stack);
        break;
    default:
        return; // not a betting move
    }
    // The time limit must go before the move is made, as apply() sets the timer for whatever comes
    // next.
    m_timer.stop();
    m_pending = nullptr;
    m_seats[seat].away = false;
    apply(seat, move, amount);
}

// Folds a player before his turn. On his turn it takes the ordinary way through heroMove(), since
// the turn then has to pass on.
void DevTable::fastFold(int connection, int seat)
{
    if (seat < 0 || seat != seatOf(connection) || m_step < 0)
        return;
    Seat& s = m_seats[seat];
    if (!s.inHand || s.folded)
        return;
    if (seat == m_turn) {
        heroMove(connection, seat, G::move_FOLD, 0);
        return;
    }
    // No call to nextTurn(): someone else is still to act, and needsAction() will pass over this
    // seat.
    s.folded = true;
    stream(Move::s_muckHand, [seat](PayloadBuilder& p, int) { p.i32(seat); });
    handDoneFor(seat);
}

// ----- The hand -----

void DevTable::pend(int ms, std::function<void()> f)
{
    // There is one slot, so a new callback replaces one that is still waiting. Table timing relies
    // on this: an ad's pause takes the place of the normal one.
    m_pending = std::move(f);
    m_timer.start(std::max(0, ms));
}

void DevTable::scheduleStep(int ms)
{
    pend(ms, [this] { runStep(); });
}

void DevTable::scheduleHand(int ms)
{
    // The step stays at -1 until the timer fires, so requests made during the pause see that no
    // hand is running.
    pend(ms, [this] {
        m_step = 0;
        runStep();
    });
}

void DevTable::runStep()
{
    constexpr int count = int(sizeof(HAND) / sizeof(HAND[0]));
    if (m_step < 0 || m_step >= count)
        return;
    switch ((this->*HAND[m_step].run)()) {
    case StepResult::Next:
        ++m_step;
        scheduleStep(m_pacing.dealMs);
        break;
    case StepResult::Award:
        m_step = AWARD_STEP;
        scheduleStep(m_pacing.dealMs);
        break;
    // The step has arranged the continuation itself, through nextTurn() or scheduleHand(), or has
    // left the table idle.
    case StepResult::Wait:
        break;
    }
}

// Deals in the seated players who are sitting in with chips. It needs two of them and, at a cash
// table, a watcher; otherwise the step goes back to -1.
DevTable::StepResult DevTable::startHand()
{
    const auto ready = [](const Seat& s) { return s.taken && s.sittingIn && s.stack > 0; };
    const bool tourney = isTourney();
    if (m_paused || m_held || (m_watchers.isEmpty() && !tourney) || std::count_if(m_seats.begin(), m_seats.end(), ready) < 2) {
        // Nobody to show it to, or too few players: look again later; a watcher restarts it
        // (at a tournament table, a new entrant or the end of a pause does).
        m_step = -1;
        if (!m_watchers.isEmpty() && !tourney)
            scheduleHand(m_pacing.nextHandMs);
        return StepResult::Wait;
    }
    // New blinds wait here for a hand's start, so they never change during one. Exchanging them
    // for 0 applies them once.
    if (m_nextBigBlind > 0) {
        m_setup.smallBlind = std::exchange(m_nextSmallBlind, 0);
        m_setup.bigBlind = std::exchange(m_nextBigBlind, 0);
    }
    // Fixes who is in this hand. bet counts the current round and committed the whole hand; side
    // pots are later built from committed.
    for (Seat& s : m_seats) {
        s.inHand = ready(s);
        s.folded = false;
        s.acted = false;
        s.raised = false;
        s.bet = 0;
        s.committed = 0;
        s.cards = { -1, -1 };
    }
    m_dead = 0;
    m_flopPlayers = 0;
    m_board.clear();
    m_deck.clear();
    for (int c = 0; c < 52; ++c)
        m_deck.append(c);
    // A Fisher-Yates shuffle from the end: bounded(i + 1) gives 0 to i, so a card may also stay
    // where it is.
    for (int i = int(m_deck.size()) - 1; i > 0; --i)
        std::swap(m_deck[i], m_deck[int(m_rng.bounded(i + 1))]);
    m_handNumber += 1;
    m_handStarted = double(QDateTime::currentMSecsSinceEpoch());
    m_turn = -1;
    m_street = Street::Preflop;
    const auto inHand = [](const Seat& s) { return s.inHand; };
    m_button = nextSeat(m_button, inHand);
    // Two players: the button posts the small blind.
    const bool headsUp = activeCount() == 2;
    // Seats 1, 3 and 5 with the button on 1 give blinds on 3 and 5. With just seats 2 and 5 and
    // the button on 2, the blinds are on 2 and 5.
    m_sbSeat = headsUp ? m_button : nextSeat(m_button, inHand);
    m_bbSeat = nextSeat(m_sbSeat, inHand);

    if (m_adUntil > 0) {
        m_adUntil = 0;
        toWatchers(adMessage(Move::s_ads_hide).payload());
    }
    stream(Move::s_startNewHand, [](PayloadBuilder&, int) {});
    const double number = m_handNumber;
    for (int c : std::as_const(m_watchers))
        toOne(c, tableMessage(Move::s_handNumbers).f64(number).f64(number - 1));
    const int button = m_button;
    stream(Move::s_assignDB, [button](PayloadBuilder& p, int) { p.i32(button); });
    return StepResult::Next;
}

DevTable::StepResult DevTable::postBlinds()
{
    const auto post = [this](int seat, qint64 amount, qint32 code) {
        Seat& s = m_seats[seat];
        // A stack shorter than the blind posts what it has and is all-in.
        const qint64 paid = std::min(amount, s.stack);
        s.stack -= paid;
        s.bet = paid;
        s.committed = paid;
        betMove(seat, code);
    };
    m_currentBet = 0;
    post(m_sbSeat, m_setup.smallBlind, Move::s_betMove_postSB);
    // Set between the two posts because betMove() sends the current bet along with each one.
    m_currentBet = m_seats[m_sbSeat].bet;
    post(m_bbSeat, m_setup.bigBlind, Move::s_betMove_postBB);
    // A short big blind may post less than the small blind: 50 and then 30 leave 50 to match.
    m_currentBet = std::max(m_currentBet, m_seats[m_bbSeat].bet);
    // The least raise is counted from the full big blind, even when its player couldn't pay all of
    // it.
    m_lastRaise = m_setup.bigBlind;
    return StepResult::Next;
}

DevTable::StepResult DevTable::dealHoleCards()
{
    QList<qint32> dealt;
    // A stacked hand: its cards leave the deck, its seats get theirs, and its
    // board lies where the streets are dealt from.
    const Rig rig = std::exchange(m_rig, Rig {});
    // The rig was taken out of the member just above, so it serves this hand alone. Only its seats
    // that are in the hand count; if there are none, the shuffled deck stays untouched.
    m_rigged.clear();
    for (auto it = rig.holes.cbegin(); it != rig.holes.cend(); ++it)
        if (it.key() >= 0 && it.key() < m_seats.size() && m_seats[it.key()].inHand)
            m_rigged.insert(it.key());
    if (!m_rigged.isEmpty()) {
        for (auto it = rig.holes.cbegin(); it != rig.holes.cend(); ++it)
            for (int card : it.value())
                m_deck.removeOne(card);
        for (int card : rig.board)
            m_deck.removeOne(card);
    }
    // One card at a time, starting left of the button. A stacked seat must have two cards in the
    // rig, as both are read by index.
    for (int k = 0; k < 2; ++k) {
        for (int i = 1; i <= m_seats.size(); ++i) {
            const int seat = (m_button + i) % int(m_seats.size());
            if (m_seats[seat].inHand)
                m_seats[seat].cards[k] = m_rigged.contains(seat) ? rig.holes.value(seat)[k] : m_deck.takeFirst();
        }
    }
    if (!m_rigged.isEmpty() && rig.board.size() == 5) {
        const QList<int> board = rig.board;
        // Laid out as the streets take them: a burnt card and three for the flop, then a burnt
        // card and one each for turn and river. The burnt ones come from the deck, so the board's
        // five land in place.
        const QList<int> streets { m_deck.takeFirst(), board[0], board[1], board[2], m_deck.takeFirst(), board[3],
            m_deck.takeFirst(), board[4] };
        m_deck = streets + m_deck;
    }
    for (int i = 1; i <= m_seats.size(); ++i) {
        const int seat = (m_button + i) % int(m_seats.size());
        if (m_seats[seat].inHand)
            dealt.append(seat);
    }
    // Each hero sees its own two cards, as digests only its login can read.
    for (int seat : dealt) {
        const Seat& s = m_seats[seat];
        // A hero who isn't watching gets his cards from the snapshot when he comes back.
        if (s.isScripted() || !m_watchers.contains(s.connection))
            continue;
        PayloadBuilder p = tableMessage(Move::s_dealPreflopYourCards);
        p.i32(seat).i32(2);
        // The first digest is for the offset alone and the next two for the offset plus a card, so
        // a client that can compute the digests finds each card by subtraction. The offset is
        // drawn from the table's generator and thus moves the later shuffles.
        const int offset = int(m_rng.bounded(HoleCards::OFFSET_COUNT));
        p.raw(HoleCards::digest(m_account.user, m_account.password, offset));
        p.raw(HoleCards::digest(m_account.user, m_account.password, offset + s.cards[0]));
        p.raw(HoleCards::digest(m_account.user, m_account.password, offset + s.cards[1]));
        p.raw(QByteArray(2 * HoleCards::DIGEST_BYTES, 'f'));
        toOne(s.connection, p);
    }
    stream(Move::s_dealPreflop, [&dealt](PayloadBuilder& p, int) {
        p.i32(2).i32(qint32(dealt.size()));
        for (int seat : dealt)
            p.i32(seat);
    });
    // Only pool tables let a player fold ahead of his turn, so the heroes dealt in are told that
    // it is available.
    if (isPool()) {
        for (int seat : dealt)
            if (!m_seats[seat].isScripted())
                toOne(m_seats[seat].connection, tableMessage(Move::s_fastPoker_fastFoldEnableDisable).boolean(true));
    }
    return StepResult::Next;
}

DevTable::StepResult DevTable::dealFlop()
{
    // Counted before the flop betting, so it includes players who fold during it.
    m_flopPlayers = activeCount();
    m_deck.removeFirst(); // burnt
    for (int i = 0; i < 3; ++i)
        m_board.append(m_deck.takeFirst());
    const QList<int> b = m_board;
    stream(Move::s_dealFlop, [&b](PayloadBuilder& p, int) { p.i32(b[0]).i32(b[1]).i32(b[2]); });
    toWatchers(tableMessage(Move::s_dealerChatMessage_dealFlop).i32(b[0]).i32(b[1]).i32(b[2]).payload());
    return StepResult::Next;
}

DevTable::StepResult DevTable::dealTurn()
{
    // A card is burnt here as on the flop. Together the three streets use eight cards, the number
    // that a stacked board puts on top of the deck.
    m_deck.removeFirst();
    m_board.append(m_deck.takeFirst());
    const int card = m_board.last();
    stream(Move::s_dealTurn, [card](PayloadBuilder& p, int) { p.i32(card); });
    toWatchers(tableMessage(Move::s_dealerChatMessage_dealTurn).i32(card).payload());
    return StepResult::Next;
}

DevTable::StepResult DevTable::dealRiver()
{
    m_deck.removeFirst();
    m_board.append(m_deck.takeFirst());
    const int card = m_board.last();
    stream(Move::s_dealRiver, [card](PayloadBuilder& p, int) { p.i32(card); });
    toWatchers(tableMessage(Move::s_dealerChatMessage_dealRiver).i32(card).payload());
    return StepResult::Next;
}

// Opens a round and hands over to nextTurn(). The blinds stay as the bet to match preflop, while
// later streets start from zero.
DevTable::StepResult DevTable::openBetting(Street street)
{
    m_street = street;
    for (Seat& s : m_seats) {
        s.acted = false;
        s.raised = false;
    }
    if (street == Street::Preflop) {
        // The search starts after the seat set here, so the player left of the big blind is first,
        // and the big blind is last. With two players, on seats 2 (button) and 5, seat 2 acts
        // first now and seat 5 on later streets.
        m_turn = m_bbSeat;
    } else {
        m_currentBet = 0;
        m_lastRaise = m_setup.bigBlind;
        m_turn = m_button;
    }
    nextTurn();
    return StepResult::Wait;
}

// Whether a seat still owes a decision this round. Folded and all-in players never do; others do
// while their bet is short or they haven't acted since the last bet or raise.
bool DevTable::needsAction(const Seat& s) const
{
    if (!s.inHand || s.folded || s.stack <= 0)
        return false;
    if (s.bet < m_currentBet)
        return true;
    // Alone with chips against all-in players, nobody is left to bet against.
    return !s.acted && canActCount() > 1;
}

void DevTable::nextTurn()
{
    // All but one have folded: the remaining streets are skipped and the step jumps to the award.
    if (activeCount() <= 1) {
        closeRound();
        m_step = AWARD_STEP;
        scheduleStep(m_pacing.dealMs);
        return;
    }
    const int next = nextSeat(m_turn, [this](const Seat& s) { return needsAction(s); });
    // Nobody owes a decision, so the round is over. When players are all-in, each later round ends
    // here at once and the board is dealt to the river without a turn.
    if (next < 0) {
        closeRound();
        ++m_step;
        scheduleStep(m_pacing.dealMs);
        return;
    }
    m_turn = next;
    stream(Move::s_seatTurn, [next](PayloadBuilder& p, int) { p.i32(next); });
    const Seat& s = m_seats[next];
    // Three ways to get a move: scripted players act after a short delay, an absent tournament
    // player is folded for just as quickly, and everyone else gets the full clock. At a cash table
    // that includes a player who isn't watching.
    if (s.isScripted())
        pend(m_pacing.actMs, [this, next] { scriptedMove(next); });
    else if (isTourney() && (s.away || !m_watchers.contains(s.connection)))
        pend(m_pacing.actMs, [this, next] { foldFor(next); });
    else
        prompt(next);
}

// The clock runs even if the options couldn't be sent, so a player who has gone can't hold up the
// hand.
void DevTable::prompt(int seat)
{
    sendOptions(seat);
    pend(m_pacing.heroSeconds * 1000, [this, seat] { timeOut(seat); });
}

void DevTable::sendOptions(int seat)
{
    const Seat& s = m_seats[seat];
    if (!m_watchers.contains(s.connection))
        return;
    // Never more than the stack: a player with 80 left facing 200 is offered a call of 80.
    const qint64 toCall = std::min(m_currentBet - s.bet, s.stack);
    const qint64 allIn = s.bet + s.stack;
    const bool canBet = m_currentBet == 0 && s.stack > 0;
    // Being able to match the bet isn't enough; he must have chips beyond it.
    const bool canRaise = m_currentBet > 0 && allIn > m_currentBet;
    // A raise's bounds are what it puts on top of the bet to match, as a raise's
    // figure is (the client shows that bet plus the figure as the total raised to).
    const qint64 raiseMin = std::min(allIn, m_currentBet + std::max(m_lastRaise, m_setup.bigBlind)) - m_currentBet;
    // With 200 to match, a last raise of 200, a big blind of 100 and 1050 all-in, the figures run
    // from 200 to 850. With 300 all-in both bounds are 100.
    const qint64 raiseMax = allIn - m_currentBet;
    PayloadBuilder p = tableMessage(Move::s_playerOptions);
    p.i32(0).boolean(toCall > 0).boolean(toCall <= 0).boolean(canBet).f64(double(std::max<qint64>(0, toCall)));
    p.f64(double(std::min(m_setup.bigBlind, s.stack))).f64(double(s.stack));
    p.boolean(canRaise).f64(double(canRaise ? raiseMin : 0)).f64(double(canRaise ? raiseMax : 0));
    p.i32(m_pacing.heroSeconds).f64(double(m_currentBet)).boolean(true).f64(0);
    toOne(s.connection, p);
}

void DevTable::timeOut(int seat)
{
    // A limit set for an earlier turn must not act for somebody else.
    if (seat != m_turn)
        return;
    Seat& s = m_seats[seat];
    if (isTourney() && !s.away && m_watchers.contains(s.connection)) {
        // Timed out: folded for from now until he says he is back.
        s.away = true;
        toOne(s.connection, tableMessage(Move::s_t_timeoutSoFolding_showImBack).i32(seat));
    }
    // The mildest move that is allowed: a check when nothing is owed, a fold otherwise.
    apply(seat, s.bet < m_currentBet ? G::move_FOLD : G::move_CHECK, 0);
}

DevTable::Intent DevTable::intentOf(int seat) const
{
    if (m_rigged.contains(seat))
        return Intent::Passive; // a stacked hand goes to the showdown
    constexpr int plans = int(sizeof(PLANS) / sizeof(PLANS[0]));
    // Depends on hand number and seat alone, so a hand can be foretold: hand 1 at seat 2 gives (3
    // + 2) % 7, which is row 5. The street is the column.
    const int row = (int(m_handNumber) * 3 + seat) % plans;
    return Intent(PLANS[row][int(m_street)]);
}

void DevTable::scriptedMove(int seat)
{
    if (seat != m_turn)
        return;
    Seat& s = m_seats[seat];
    const qint64 toCall = m_currentBet - s.bet;
    switch (intentOf(seat)) {
    case Intent::Aggressive:
        // One bet or raise per seat and street, as openBetting() clears the flag. Without this
        // limit two aggressive players would raise each other until all-in.
        if (!s.raised && s.stack > toCall) {
            s.raised = true;
            if (m_currentBet == 0) {
                // Half the pot, rounded down to whole big blinds by the integer division: a pot of
                // 1500 with a big blind of 200 gives 750, then 3 blinds, so 600.
                const qint64 half = pot() / 2 / m_setup.bigBlind * m_setup.bigBlind;
                apply(seat, G::move_BET, std::max(m_setup.bigBlind, half));
            } else {
                // Twice the least raise on top of the current bet: 200 to match after a raise of
                // 200 becomes a raise to 600, cut to the stack in apply().
                apply(seat, G::move_RAISE, m_currentBet + std::max(m_lastRaise, m_setup.bigBlind) * 2);
            }
            return;
        }
        apply(seat, toCall > 0 ? G::move_CALL : G::move_CHECK, 0);
        return;
    case Intent::Passive:
        apply(seat, toCall > 0 ? G::move_CALL : G::move_CHECK, 0);
        return;
    case Intent::Timid:
        // A timid player checks for free, pays up to one big blind preflop and folds to anything
        // else.
        if (toCall <= 0)
            apply(seat, G::move_CHECK, 0);
        else if (m_street == Street::Preflop && toCall <= m_setup.bigBlind)
            apply(seat, G::move_CALL, 0);
        else
            apply(seat, G::move_FOLD, 0);
        return;
    }
}

// Books a move for the seat to act and passes the turn on. For a bet or raise, total is the seat's
// whole bet this round, not what is added. Callers have checked the turn and that a check is
// allowed.
void DevTable::apply(int seat, int move, qint64 total)
{
    Seat& s = m_seats[seat];
    const qint64 toCall = m_currentBet - s.bet;
    if ((move == G::move_BET || move == G::move_RAISE)) {
        const qint64 allIn = s.bet + s.stack;
        const qint64 minTotal = m_currentBet == 0 ? m_setup.bigBlind : m_currentBet + std::max(m_lastRaise, m_setup.bigBlind);
        // A raise under the minimum is lifted to it, unless the player has less, who then goes
        // all-in: with 200 to match and a last raise of 200 the minimum is 400, but 300 all-in
        // stands.
        total = std::clamp(total, std::min(minTotal, allIn), allIn);
        // An all-in that doesn't get past the bet isn't a raise: 150 against 200 is booked as a
        // call for 150.
        if (total <= m_currentBet)
            move = toCall > 0 ? G::move_CALL : G::move_CHECK;
    }
    s.acted = true;
    switch (move) {
    case G::move_FOLD:
        s.folded = true;
        stream(Move::s_muckHand, [seat](PayloadBuilder& p, int) { p.i32(seat); });
        break;
    case G::move_CHECK:
        betMove(seat, Move::s_betMove_check);
        break;
    case G::move_CALL: {
        const qint64 paid = std::min(toCall, s.stack);
        s.stack -= paid;
        s.bet += paid;
        s.committed += paid;
        betMove(seat, Move::s_betMove_call);
        break;
    }
    default: { // a bet or a raise to the total
        // Taken before the current bet changes, since a bet is told from a raise by there being
        // nothing to match.
        const qint32 code = m_currentBet == 0 ? Move::s_betMove_bet : Move::s_betMove_raise;
        const qint64 paid = total - s.bet;
        // Keeps the larger figure, so a short all-in raise doesn't lower the least raise for those
        // after it.
        m_lastRaise = std::max(m_lastRaise, total - m_currentBet);
        m_currentBet = total;
        s.stack -= paid;
        s.bet = total;
        s.committed += paid;
        // Everyone else has to answer the new bet. Folded and all-in seats are reset too, but
        // needsAction() passes over them.
        for (Seat& other : m_seats)
            if (&other != &s)
                other.acted = false;
        betMove(seat, code);
        break;
    }
    }
    if (s.stack == 0 && move != G::move_FOLD && move != G::move_CHECK)
        stream(Move::s_seatAllIn, [seat](PayloadBuilder& p, int) { p.i32(seat); });
    // A hero's hand is over when he folds, so his leaving the table needn't wait for the others to
    // finish.
    if (move == G::move_FOLD && !s.isScripted())
        handDoneFor(seat);
    // Comes last, when stacks, bets and flags are settled, because it decides from them who acts
    // or whether the round is over.
    nextTurn();
}

void DevTable::closeRound()
{
    m_turn = -1;
    // Only the round's bets are cleared. The chips remain in committed, so pot() gives the same
    // sum before and after.
    for (Seat& s : m_seats)
        s.bet = 0;
    const double total = double(pot());
    stream(Move::s_bettingRoundEnd, [total](PayloadBuilder& p, int) { p.f64(total).f64(0).i32(1).f64(total); });
}

DevTable::StepResult DevTable::award()
{
    // Saved now, since the committed chips are cleared at the end of this step and pot() is then
    // 0.
    m_lastPot = pot();
    QList<int> contenders;
    // Listed from the left of the button; this order later decides who gets an odd chip.
    for (int i = 1; i <= m_seats.size(); ++i) {
        const int seat = (m_button + i) % int(m_seats.size());
        if (m_seats[seat].inHand && !m_seats[seat].folded)
            contenders.append(seat);
    }
    if (contenders.isEmpty()) {
        // Everyone left: the chips go nowhere, the hand just ends.
        return StepResult::Next;
    }
    QHash<int, quint32> ranks;
    // A single player left wins without showing his cards. He has no entry in ranks and counts as
    // 0 below, which is enough as nobody competes with him.
    if (contenders.size() > 1) {
        stream(Move::s_showdownStart, [](PayloadBuilder&, int) {});
        for (int seat : contenders) {
            const auto cards = m_seats[seat].cards;
            stream(Move::s_exposeHand,
                   [seat, cards](PayloadBuilder& p, int) { p.i32(seat).i32(cards[0]).i32(cards[1]).i32(-2).i32(-2); });
            ranks.insert(seat, handRank(m_board + QList<int> { cards[0], cards[1] }));
        }
    }
    // Pots by what the contenders put in: each level is won among those who reached it.
    QList<qint64> levels;
    for (int seat : contenders)
        levels.append(m_seats[seat].committed);
    // Sorted without duplicates, each amount is the top of one pot. If A put in 100, B and C 300
    // each and D folded after 50, the levels are 100 and 300; the first pot is 350 and the second
    // 400.
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    qint64 previous = 0;
    // Chips left by players who stood up during the hand go into the first pot, which all
    // contenders can win.
    qint64 extra = m_dead;
    for (int li = 0; li < levels.size(); ++li) {
        const qint64 level = levels[li];
        qint64 slice = extra;
        extra = 0;
        // The last level also takes what folded players put in above it.
        const bool last = li == levels.size() - 1;
        // Each seat adds the part of its chips between the previous level and this one, or nothing
        // if it stopped below.
        for (const Seat& s : std::as_const(m_seats))
            slice += std::max<qint64>(0, (last ? s.committed : std::min(s.committed, level)) - previous);
        QList<int> winners;
        quint32 best = 0;
        for (int seat : contenders) {
            // He didn't pay into this pot. A bet that nobody matched comes back this way: 500
            // against 300 leaves a top pot of 200 with one contender.
            if (m_seats[seat].committed < level)
                continue;
            const quint32 r = ranks.value(seat, 0);
            if (winners.isEmpty() || r > best) {
                winners = { seat };
                best = r;
            } else if (r == best) {
                winners.append(seat);
            }
        }
        previous = level;
        if (winners.isEmpty() || slice <= 0)
            continue;
        // The division's remainder goes to the first winner: 1000 among three is 334, 333 and 333,
        // so no chip is lost.
        const qint64 share = slice / winners.size();
        qint64 odd = slice - share * winners.size();
        for (int seat : winners) {
            const qint64 amount = share + odd;
            odd = 0;
            m_seats[seat].stack += amount;
            // A tournament's chips are whole; cash is in hundredths.
            m_handLog << QStringLiteral("%1 wins %2").arg(m_seats[seat].nickname,
                isTourney() ? QString::number(amount) : QString::number(double(amount) / 100, 'f', 2));
            const qint64 after = m_seats[seat].stack;
            stream(Move::s_awardPot, [seat, amount, after](PayloadBuilder& p, int) {
                p.i32(0).i32(seat).f64(double(amount)).f64(double(after));
            });
        }
    }
    // Not called when everyone else folded. The seated list has all players at the table, with -1
    // for cards, and only the hands list carries cards and ranks.
    if (onShowdown && ranks.size() > 1) {
        Showdown shown;
        shown.board = m_board;
        for (int seat : contenders)
            shown.hands.append({ seat, m_seats[seat].nickname, m_seats[seat].connection, m_seats[seat].cards, ranks.value(seat) });
        for (int seat = 0; seat < m_seats.size(); ++seat)
            if (m_seats[seat].taken)
                shown.seated.append({ seat, m_seats[seat].nickname, m_seats[seat].connection, { -1, -1 }, 0 });
        onShowdown(shown);
    }
    for (Seat& s : m_seats)
        s.committed = 0;
    m_dead = 0;
    return StepResult::Next;
}

// Cleans up after a hand and schedules the next one. Cards and flags are reset seat by seat,
// waiting chips are added and broke players dealt with, and the callbacks run at the end, when the
// table is between hands.
DevTable::StepResult DevTable::endHand()
{
    stream(Move::s_endHand, [](PayloadBuilder&, int) {});
    // Runs while the board and the seats' cards are still in place, as both are wiped below.
    recordHand();
    m_rigged.clear();
    QList<int> heroes;
    for (int seat = 0; seat < m_seats.size(); ++seat) {
        Seat& s = m_seats[seat];
        // Noted before the flags are cleared. A hero who folded was already reported then and must
        // not be reported twice.
        const bool wasIn = s.inHand && !s.folded;
        s.inHand = false;
        s.folded = false;
        s.cards = { -1, -1 };
        if (!s.taken)
            continue;
        // Added before the checks for broke players, so a hero who lost everything but bought
        // chips during the hand stays in.
        if (s.pendingChips > 0) {
            s.stack += std::exchange(s.pendingChips, 0);
            const qint64 stack = s.stack;
            stream(Move::s_seatMoney, [seat, stack](PayloadBuilder& p, int) { p.i32(seat).f64(double(stack)); });
        }
        if (isTourney()) {
            // Its tournament unseats those left without chips.
        } else if (s.isScripted() && s.stack < m_setup.bigBlind) {
            // A broke scripted player buys in again.
            const auto bot = std::find_if(m_setup.bots.begin(), m_setup.bots.end(), [seat](const auto& b) { return b.seat == seat; });
            // Back to the stack he had in the setup, or the maximum buy-in if the setup has no
            // entry for the seat.
            s.stack = bot != m_setup.bots.end() ? bot->stack : m_setup.maxBuyIn;
            const qint64 stack = s.stack;
            stream(Move::s_seatMoney, [seat, stack](PayloadBuilder& p, int) { p.i32(seat).f64(double(stack)); });
        } else if (!s.isScripted() && s.stack <= 0 && s.sittingIn) {
            // He keeps his seat but isn't dealt in until he has chips and sits in again.
            s.sittingIn = false;
            stream(Move::s_seatSitinSitout, [seat](PayloadBuilder& p, int) { p.i32(seat).boolean(false).boolean(false); });
        }
        if (!s.isScripted() && wasIn)
            heroes.append(seat);
    }
    m_turn = -1;
    m_board.clear();
    // The step and the normal pause must be set before the waiting ad is started:
    // adBeforeNextHand() only stretches a pause when no hand is running and the timer is active.
    m_step = -1;
    scheduleHand(m_pacing.nextHandMs);
    if (m_adNext > 0)
        adBeforeNextHand(std::exchange(m_adNext, 0));
    for (int seat : heroes)
        handDoneFor(seat);
    if (onHandEnd)
        onHandEnd();
    return StepResult::Wait;
}

void DevTable::handDoneFor(int seat)
{
    if (!onHeroDone)
        return;
    // Copied now, because the seat may be empty or taken by somebody else when the callback runs.
    // The timer is bound to this table, so nothing is called once it is destroyed.
    const int connection = m_seats[seat].connection;
    const qint64 stack = m_seats[seat].stack + m_seats[seat].pendingChips;
    // Later: the pool may close this table from its handler.
    QTimer::singleShot(0, this, [this, connection, stack] {
        if (onHeroDone)
            onHeroDone(connection, stack);
    });
}

// ----- Seats -----

int DevTable::seatOf(int connection) const
{
    // A negative number stands for no connection, so it must not match a seat that has none.
    if (connection < 0)
        return -1;
    for (int i = 0; i < m_seats.size(); ++i)
        if (m_seats[i].taken && m_seats[i].connection == connection)
            return i;
    return -1;
}

// The first seat after from that satisfies the test, going round the table, or -1. The start seat
// is looked at last, so it can be found again when it is the only one.
int DevTable::nextSeat(int from, const std::function<bool(const Seat&)>& pred) const
{
    const int n = int(m_seats.size());
    for (int i = 1; i <= n; ++i) {
        // From seat 4 of 6 the order is 5, 0, 1, 2, 3, 4. A start of -1 begins at seat 0.
        const int seat = ((from < 0 ? -1 : from) + i + n) % n;
        if (pred(m_seats[seat]))
            return seat;
    }
    return -1;
}

int DevTable::activeCount() const
{
    return int(std::count_if(m_seats.begin(), m_seats.end(), [](const Seat& s) { return s.inHand && !s.folded; }));
}

int DevTable::canActCount() const
{
    return int(std::count_if(
        m_seats.begin(), m_seats.end(), [](const Seat& s) { return s.inHand && !s.folded && s.stack > 0; }));
}

// All chips bet in this hand, including the current round's, and those of players who have stood
// up.
qint64 DevTable::pot() const
{
    qint64 total = m_dead;
    for (const Seat& s : m_seats)
        total += s.committed;
    return total;
}

void DevTable::standUp(int seat)
{
    Seat& s = m_seats[seat];
    // His bets stay in the pot under m_dead, as the seat is wiped and its committed chips would
    // vanish from pot().
    m_dead += s.committed;
    const int owner = s.connection;
    s = Seat {};
    stream(Move::s_seatExit, [seat, owner](PayloadBuilder& p, int c) { p.i32(seat).boolean(c == owner); });
    seatsChanged();
}

void DevTable::seatsChanged()
{
    if (onSeatsChanged)
        onSeatsChanged();
}

// ----- Messages -----

qint32 DevTable::nextEvent()
{
    // Starts again at 0 after the largest number that TableModel allows.
    m_event = m_event >= TableModel::EVENT_NUMBER_MAX ? 0 : m_event + 1;
    return m_event;
}

// Starts a message with the table's three ids and without an event number, for replies and notices
// outside the numbered stream.
PayloadBuilder DevTable::tableMessage(qint32 id) const
{
    PayloadBuilder p(id);
    p.i32(m_setup.gameTypeID).i32(m_setup.gameTourneyID).i32(m_setup.tableID);
    return p;
}

void DevTable::stream(qint32 id, const std::function<void(PayloadBuilder&, int)>& fields)
{
    // One number per event, shared by all watchers and used up even if there are none, so each
    // client sees the same sequence. The message is built anew for each watcher because some
    // fields depend on who receives it.
    const qint32 n = nextEvent();
    for (int c : std::as_const(m_watchers)) {
        PayloadBuilder p(id);
        p.i32(n).i32(m_setup.gameTypeID).i32(m_setup.gameTourneyID).i32(m_setup.tableID);
        fields(p, c);
        m_send(c, p.payload());
    }
}

void DevTable::toOne(int connection, const PayloadBuilder& p)
{
    m_send(connection, p.payload());
}

// Reports a move after it is booked: callers change the stack and bet first, since everything sent
// is read from the seats here.
void DevTable::betMove(int seat, qint32 code)
{
    const Seat& s = m_seats[seat];
    const qint64 total = pot();
    qint64 onStreet = 0;
    for (const Seat& o : m_seats)
        onStreet += o.bet;
    // What earlier rounds brought in: a pot of 900 with 300 bet on this street leaves 600. It is
    // sent as one pot, or as none when it is 0.
    const qint64 collected = total - onStreet;
    const double bet = double(s.bet), stack = double(s.stack), current = double(m_currentBet);
    stream(Move::s_betMove, [=](PayloadBuilder& p, int) {
        p.i32(seat).f64(bet).f64(stack).f64(0).f64(double(total)).f64(current).i32(code);
        if (collected > 0)
            p.i32(1).f64(double(collected));
        else
            p.i32(0);
    });
}

// The table as one connection may see it, marked with the number of the last event, so the events
// that follow continue from there.
QByteArray DevTable::snapshotFor(int connection) const
{
    const int hero = seatOf(connection);
    const bool running = m_step >= 0;
    PayloadBuilder p(Move::s_sync);
    p.i32(m_event).i32(m_setup.gameTypeID).i32(m_setup.gameTourneyID).i32(m_setup.tableID);
    p.f64(m_handNumber).f64(std::max(0.0, m_handNumber - 1));
    p.i32(m_turn).i32(m_button).i32(running ? m_bbSeat : -1).i32(running ? m_sbSeat : -1);
    for (int i = 0; i < 5; ++i)
        p.i32(m_board.value(i, -1));
    qint64 onStreet = 0;
    for (const Seat& s : m_seats)
        onStreet += s.bet;
    const qint64 collected = pot() - onStreet;
    p.f64(double(pot())).f64(0).f64(double(m_currentBet));
    // The number of seats must equal the rows written below, which skip exactly the seats that
    // aren't taken.
    p.i32(seatedCount()).i32(hero);
    if (collected > 0)
        p.i32(1).f64(double(collected));
    else
        p.i32(0);
    const double adLeft = m_adUntil - double(QDateTime::currentMSecsSinceEpoch());
    p.boolean(adLeft > 0).f64(std::max(0.0, adLeft)).i32(-1);
    for (int seat = 0; seat < m_seats.size(); ++seat) {
        const Seat& s = m_seats[seat];
        if (!s.taken)
            continue;
        // Between hands, after a fold or before the cards are dealt, a seat holds nothing to show.
        const bool holding = running && s.inHand && !s.folded && s.cards[0] >= 0;
        p.i32(seat).str(s.nickname).f64(double(s.stack)).f64(double(s.bet));
        if (holding && seat == hero) {
            // Drawn from the global generator rather than the table's own, so a snapshot doesn't
            // change the cards of later hands.
            const int offset = int(QRandomGenerator::global()->bounded(HoleCards::OFFSET_COUNT));
            p.i32(HoleCards::DIGEST_CARD_FORM);
            p.raw(HoleCards::digest(m_account.user, m_account.password, offset));
            p.raw(HoleCards::digest(m_account.user, m_account.password, offset + s.cards[0]));
            p.raw(HoleCards::digest(m_account.user, m_account.password, offset + s.cards[1]));
            p.raw(QByteArray(2 * HoleCards::DIGEST_BYTES, 'f'));
        } else {
            // For everyone else's seat -1 stands for a hidden card and -2 for none, so other
            // players' cards aren't sent.
            const int card = holding ? -1 : -2;
            p.i32(0).i32(card).i32(card).i32(-2).i32(-2);
        }
        p.i32(holding && s.stack == 0 ? 1 : 0).i32(0).i32(0);
        p.boolean(s.sittingIn).boolean(false).boolean(false).boolean(false).boolean(true);
        p.boolean(false).boolean(false).boolean(false);
    }
    return p.compressedPayload();
}

} // namespace felt::test
