// What the dev tournaments' lobby screens are shown: the view of each state,
// the running view's figures, the prize schedule and the lists of entries and tables.
#include "DevTournaments.h"

#include "constants/BreakState.h"
#include "constants/GameConstants.h"
#include "constants/LevelState.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace felt::test {

namespace W = tourneywire;
using G = GameConstants;

namespace {
double now() { return double(QDateTime::currentMSecsSinceEpoch()); }
} // namespace

// Turns a step number into epoch milliseconds by its distance from the current step: with m_step
// at 10 and 500 ms a step, step 12 comes out 1,000 ms from now and step 8 comes out 1,000 ms ago.
double DevTournaments::at(qint32 step) const
{
    // A step gone by is when it was, as near as the clock's pace tells.
    return now() + double(step - m_step) * m_stepMs;
}

// Counts entries, not a yes or no, because one player may hold several live entries in the same
// tournament.
qint32 DevTournaments::held(const Tourney& t, qint32 player) const
{
    return qint32(std::count_if(t.entries.cbegin(), t.entries.cend(),
        [player](const Entry& e) { return e.playerID == player && e.stillIn; }));
}

QString DevTournaments::nicknameOf(qint32 player) const
{
    return player == m_account.playerID ? m_account.nickname : QStringLiteral("Player %1").arg(player);
}

qint32 DevTournaments::entrants(const Tourney& t, bool stillIn) const
{
    // The set makes a player with three entries count once. With stillIn false the test lets every
    // entry through; with it true, a player counts while at least one entry is live.
    QSet<qint32> players;
    for (const Entry& e : t.entries)
        if (e.stillIn || !stillIn)
            players.insert(e.playerID);
    return qint32(players.size());
}

// Counts entries where entrants(t, true) counts players: one player with two live entries gives 2
// here and 1 there.
qint32 DevTournaments::remaining(const Tourney& t) const
{
    return qint32(std::count_if(t.entries.cbegin(), t.entries.cend(), [](const Entry& e) { return e.stillIn; }));
}

double DevTournaments::smallBlind(qint32 level)
{
    // Levels start at 1, and anything lower is read as level 1. Level 15 is the last in the table
    // at 2,000, so level 16 gives 4,000 and level 17 gives 8,000. The exponent stops at 20, so the
    // blind stays the same from level 35 on.
    static const double blinds[] = { 10, 15, 25, 50, 75, 100, 150, 200, 300, 400, 600, 800, 1000, 1500, 2000 };
    constexpr int n = int(sizeof(blinds) / sizeof(blinds[0]));
    // Past the table the blinds double each level, so every tournament ends.
    return level <= n ? blinds[std::max(level, 1) - 1] : blinds[n - 1] * std::pow(2.0, std::min(level - n, 20));
}

QList<W::Schedule> DevTournaments::schedules(const Tourney& t) const
{
    const Format& f = format(t);
    W::Schedule s;
    s.id = 1;
    s.minEntries = 2;
    s.percentages = f.percentages;
    if (f.ticketPlaces > 0) {
        s.ticketKind = DevTickets::SUNDAY_SEAT;
        s.tickets = f.ticketPlaces;
    }
    if (f.biggerFieldFrom <= 0)
        return { s };
    // With biggerFieldFrom at 20, the first schedule covers 2 to 19 entries and the second 20 and
    // up, so the ranges neither overlap nor leave a gap. The copy is taken after the ticket fields
    // are set, so both schedules award the same tickets.
    s.maxEntries = f.biggerFieldFrom - 1;
    W::Schedule bigger = s;
    bigger.id = 2;
    bigger.minEntries = f.biggerFieldFrom;
    bigger.maxEntries = 0;
    bigger.percentages = f.biggerFieldPercentages;
    return { s, bigger };
}

// The ids and the threshold must agree with those in schedules(), as the client gets both. The
// count is of entries, not distinct players, so a player's second entry can tip the field into
// schedule 2.
qint32 DevTournaments::scheduleID(const Tourney& t) const
{
    const Format& f = format(t);
    return f.biggerFieldFrom > 0 && t.entries.size() >= f.biggerFieldFrom ? 2 : 1;
}

// Goes through scheduleID() so the percentages used here match the schedule the views name as
// current.
QList<double> DevTournaments::percentages(const Tourney& t) const
{
    const Format& f = format(t);
    return scheduleID(t) == 2 ? f.biggerFieldPercentages : f.percentages;
}

QList<W::Entry> DevTournaments::entries(const Tourney& t) const
{
    QList<W::Entry> out;
    for (const Entry& e : t.entries)
        out.append({ e.entryID, e.playerID, e.nickname, e.placement, e.chips, e.stillIn });
    return out;
}

QList<W::Table> DevTournaments::tables(const Tourney& t) const
{
    return tableFigures(t).values();
}

// Works out each table's head count and its largest and smallest stacks in one pass over the
// entries. The map is sorted by key, so tables() lists them in ascending table id.
QMap<qint32, W::Table> DevTournaments::tableFigures(const Tourney& t) const
{
    QMap<qint32, W::Table> byID;
    // Every table gets its row first, so one without live entries is still listed, with no players
    // counted.
    for (auto it = t.tables.cbegin(); it != t.tables.cend(); ++it)
        byID[it.key()].tableID = it.key();
    for (const Entry& e : t.entries) {
        // The contains() check must come before byID[...], which would otherwise add a row for a
        // table the tournament doesn't have.
        if (!e.stillIn || !byID.contains(e.tableID))
            continue;
        W::Table& table = byID[e.tableID];
        // The first entry at a table sets both figures: stacks of 1,500 and then 900 give 1,500
        // and 900. Both lines read the count, so it goes up only after them.
        table.largest = table.players == 0 ? e.chips : std::max(table.largest, e.chips);
        table.smallest = table.players == 0 ? e.chips : std::min(table.smallest, e.chips);
        ++table.players;
    }
    return byID;
}

W::Running DevTournaments::running(const Tourney& t) const
{
    W::Running r;
    r.id = t.id;
    r.started = t.startedMs;
    r.entrants = entrants(t, false);
    r.entries = qint32(t.entries.size());
    r.remainingEntrants = entrants(t, true);
    r.remainingEntries = remaining(t);
    r.remainingTables = qint32(t.tables.size());
    const bool onBreak = t.breakLeft > 0;
    r.breaks = true;
    r.breakState = onBreak ? BreakState::BREAKING_NOW : BreakState::BREAKING_IN_X_TIME;
    // During a break this is the time left of it; otherwise it is the full length of the next one.
    r.breakLengthMs = double((onBreak ? t.breakLeft : BREAK_STEPS) * m_stepMs);
    r.nextBreakMs = double(t.nextBreakLeft * m_stepMs);
    r.levelState = onBreak ? LevelState::BREAKING_NOW : LevelState::LEVEL_IN_X_TIME;
    r.level = t.level;
    r.smallBlind = smallBlind(t.level);
    r.bigBlind = 2 * r.smallBlind;
    r.ante = 0;
    r.nextSmallBlind = smallBlind(t.level + 1);
    r.nextBigBlind = 2 * r.nextSmallBlind;
    r.nextAnte = 0;
    r.nextLevelMs = double(t.levelLeft * m_stepMs);
    double sum = 0;
    r.largest = 0;
    r.smallest = 0;
    for (const Entry& e : t.entries) {
        if (!e.stillIn)
            continue;
        sum += e.chips;
        r.largest = std::max(r.largest, e.chips);
        // Zero means no stack has been seen yet, so the first live entry replaces it instead of
        // losing to it in min().
        r.smallest = r.smallest == 0 ? e.chips : std::min(r.smallest, e.chips);
    }
    // With no live entries the average is 0 rather than a division by zero. Stacks totalling 3,002
    // over 3 entries average 1,001.
    r.average = r.remainingEntries ? std::round(sum / r.remainingEntries) : 0;
    r.tables = tables(t);
    r.players = entries(t);
    r.playersPerTable = format(t).seats;
    r.pool = pool(t);
    r.paid = t.paid;
    r.schedules = schedules(t);
    r.currentScheduleID = scheduleID(t);
    return r;
}

// Sends client c the one view that fits the tournament's state and returns whether the lobby has
// updates to subscribe to. Any state that is not announced, registering or running falls through
// to the completed view.
bool DevTournaments::sendView(int c, const Tourney& t)
{
    const Format& f = format(t);
    if (t.state == G::ANNOUNCED) {
        W::Announced a;
        a.id = t.id;
        a.opensAt = at(t.opensAtStep);
        a.startsAt = at(t.startsAtStep);
        a.maxPlayers = f.maxEntries;
        a.maxPlayersPerTable = f.seats;
        a.startingChips = f.startingChips;
        // Figured for a full field instead of from the entries: 50 places give 5,000.
        a.pool = 100.0 * f.maxEntries;
        a.schedules = schedules(t);
        a.rules = f.rules;
        m_send(c, W::announcedView(a));
        return true;
    }
    if (t.state == G::REGISTERING) {
        W::Registering r;
        r.id = t.id;
        r.entries = qint32(t.entries.size());
        r.entrants = entrants(t, false);
        // Cash and ticket places may differ in number, so the longer list decides: 3 percentages
        // and 5 ticket places make 5 paid placements.
        r.placementsPaid = qint32(std::max<qsizetype>(percentages(t).size(), f.ticketPlaces));
        r.maxPlayers = f.maxEntries;
        r.maxPlayersPerTable = f.seats;
        r.startingChips = f.startingChips;
        r.startWhenPlayers = t.sitnGo ? f.maxEntries : 0;
        r.startsAt = startsAt(t);
        r.players = entries(t);
        r.pool = pool(t);
        r.schedules = schedules(t);
        r.currentScheduleID = scheduleID(t);
        r.rules = f.rules;
        m_send(c, W::registeringView(r));
        return true;
    }
    if (G::isRUNNINGTournamentState(t.state)) {
        m_send(c, W::runningView(running(t)));
        return true;
    }
    W::Completed done;
    done.id = t.id;
    done.started = t.startedMs;
    done.ended = t.endedMs;
    done.entrants = qint32(t.entries.size());
    // A copy is sorted, since t is const and its own entry order must stay as it is.
    QList<Entry> byPlace = t.entries;
    std::sort(byPlace.begin(), byPlace.end(), [](const Entry& a, const Entry& b) { return a.placement < b.placement; });
    for (const Entry& e : byPlace)
        done.players.append({ e.entryID, e.playerID, e.nickname, e.placement, 0, false });
    done.pool = pool(t);
    done.paid = t.paid;
    done.schedules = schedules(t);
    done.currentScheduleID = scheduleID(t);
    m_send(c, W::completedView(done));
    // A completed lobby subscribes to nothing.
    return false;
}

} // namespace felt::test
