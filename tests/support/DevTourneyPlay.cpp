// The dev tournaments at their tables: the start seats every entry (and opens
// each person's table), each hand's end moves the chips into the lobby, busts
// the entries left without chips and keeps the tables balanced (moving players,
// breaking tables up, merging a player's entries that meet); the blinds and the
// breaks reach the tables, and the last entry left ends the tournament.
#include "DevTournaments.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"

#include <QDateTime>

#include <algorithm>

namespace felt::test {

namespace W = tourneywire;
using G = GameConstants;

// Returns true for the ids handled here, even when the table or tournament they name is not found,
// and false for other ids. Every field is read in a statement of its own because the reader hands
// them out in wire order and C++ does not fix the order in which the arguments of one call are
// evaluated.
bool DevTournaments::playRequest(int c, qint32 id, WireReader& in, qint32 player)
{
    switch (id) {
    case Move::c_t_leaveTable: {
        const qint32 g = in.readInt();
        const qint32 tid = in.readInt();
        if (DevTable* x = table(g, tid, in.readInt()))
            x->detach(c);
        return true;
    }
    case Move::c_t_timeoutSoFolding_ImBack: {
        const qint32 g = in.readInt();
        const qint32 tid = in.readInt();
        const qint32 tableID = in.readInt();
        // The value is dropped, but it has to be read so that the next readInt reaches the field
        // passed to imBack.
        in.readInt(); // player id
        if (DevTable* x = table(g, tid, tableID))
            x->imBack(c, in.readInt());
        return true;
    }
    case Move::c_t_tourneyTableInfoDialog: {
        in.readInt();
        const qint32 g = in.readInt();
        Tourney* t = find(in.readInt());
        // The tournament is looked up by its id alone, so the game type sent with it must match
        // too; a mismatch gets no answer.
        if (t && t->id.gameTypeID == g)
            tableInfo(c, *t, player);
        return true;
    }
    default:
        return false;
    }
}

// False means that the table or the tournament was not found. Once both exist the result is true,
// even for an id that does nothing at a tournament table.
bool DevTournaments::tableRequest(int c, qint32 id, qint32 gameTypeID, qint32 tournamentID, qint32 tableID,
    WireReader& in, qint32 player)
{
    DevTable* x = table(gameTypeID, tournamentID, tableID);
    Tourney* t = find(tournamentID);
    if (!x || !t)
        return false;
    switch (id) {
    case Move::c_viewTable:
        x->attach(c, player);
        // setBreak tells only those watching when it runs, so a viewer who comes in during a break
        // is told here. breakLeft counts steps, and times m_stepMs it becomes milliseconds.
        if (t->breakLeft > 0)
            m_send(c, W::breakingAtTable(t->id, tableID, double(t->breakLeft * m_stepMs)));
        break;
    case Move::c_sync:
        x->resync(c);
        break;
    case Move::c_doMove: {
        const qint32 seat = in.readInt();
        const qint32 move = in.readInt();
        x->heroMove(c, seat, move, qint64(in.readDouble()));
        break;
    }
    case Move::c_ringGame_leaveTable:
        x->detach(c);
        break;
    case Move::c_handHistory:
        x->sendHandHistory(c, in.readDouble());
        break;
    case Move::c_chat:
        if (player != 0)
            x->chat(c, nicknameOf(player), in.readString());
        break;
    default:
        break; // no seats to ask for and no chips to add at a tournament table
    }
    return true;
}

// Lists the asking person's entries, including those already out; player 0 gets an empty list.
void DevTournaments::tableInfo(int c, Tourney& t, qint32 player)
{
    QList<W::InfoEntry> his;
    for (const Entry& e : std::as_const(t.entries)) {
        if (e.playerID != player || player == 0)
            continue;
        qint32 place = e.placement;
        // An entry still in ranks one below the number of larger stacks, so equal stacks share a
        // place: 5000, 3000, 3000 and 1000 rank 1, 2, 2 and 4. An entry that is out keeps the
        // placement it was given.
        if (e.stillIn)
            place = 1 + qint32(std::count_if(t.entries.cbegin(), t.entries.cend(),
                            [&](const Entry& o) { return o.stillIn && o.chips > e.chips; }));
        his.append({ e.entryID, e.tableID, e.stillIn ? e.chips : 0, place, qint32(t.entries.size()) });
    }
    m_send(c, W::tableInfo(running(t), his));
}

QString DevTournaments::tableName(const Tourney& t, qint32 tableID) const
{
    // Table ids are built in openTable as the tournament id times 100 plus a running number, so
    // the remainder is that number: 1203 shows as Table 3.
    return QStringLiteral("%1 - Table %2").arg(t.id.name).arg(tableID % 100);
}

qint32 DevTournaments::seatedAt(const Tourney& t, qint32 tableID) const
{
    // A busted entry keeps its old tableID, so stillIn has to be tested as well.
    return qint32(std::count_if(t.entries.cbegin(), t.entries.cend(),
        [tableID](const Entry& e) { return e.stillIn && e.tableID == tableID; }));
}

// ----- Start and end -----

void DevTournaments::start(Tourney& t)
{
    // A second call, or one with fewer than two entries, changes nothing.
    if (t.state != G::REGISTERING || t.entries.size() < 2)
        return;
    const Format& f = format(t);
    t.state = f.rules.reentries > 0 ? G::RUNNING_REENTRY_OPEN : G::RUNNING;
    t.doneSteps = 0;
    t.startedMs = double(QDateTime::currentMSecsSinceEpoch());
    t.level = 1;
    t.levelLeft = m_levelSteps;
    t.nextBreakLeft = m_levelSteps * LEVELS_BETWEEN_BREAKS;
    // Division rounded up: with 9 seats, 18 entries need (18 + 8) / 9 = 2 tables and 19 need 3.
    const qint32 tableCount = qint32((t.entries.size() + f.seats - 1) / f.seats);
    QList<DevTable*> opened;
    for (qint32 i = 0; i < tableCount; ++i)
        opened.append(openTable(t));
    // A player's entries side by side, so that the round goes to each its own table.
    std::stable_sort(t.entries.begin(), t.entries.end(), [](const Entry& a, const Entry& b) { return a.playerID < b.playerID; });
    // Dealing in turn keeps the tables within one player of each other, so 19 entries at 3 tables
    // sit 7, 6 and 6. The chips are set first because seat() hands e.chips to the table.
    for (qsizetype i = 0; i < t.entries.size(); ++i) {
        t.entries[i].chips = f.startingChips;
        seat(t.entries[i], opened[i % tableCount]);
    }
    // The starting point for pushTables, which later sends only what differs from these figures.
    t.toldTables = tableFigures(t);
    toLists(W::stateChange(t.id, t.state));
    toSubscribers(t, W::closeIf(t.id, G::REGISTERING, t.state));
    // The sit-and-go's details see the field seated with its chips.
    toBuddies(t, W::players(Move::s_pushT_players, t.id, entries(t)));
    // Each person goes to his tables.
    QHash<qint32, qint32> people;
    // One message goes out per entry, so a person with two entries opens two tables; the count in
    // people then decides who gets the multi-entry notice.
    for (const Entry& e : std::as_const(t.entries)) {
        if (isBot(e.playerID))
            continue;
        ++people[e.playerID];
        toPlayer(e.playerID, W::viewTable(t.id, e.tableID, f.seats, tableName(t, e.tableID)));
    }
    for (auto it = people.cbegin(); it != people.cend(); ++it)
        if (it.value() > 1)
            toPlayer(it.key(), W::multiEntryStart(t.id, it.value()));
}

DevTable* DevTournaments::openTable(Tourney& t)
{
    const Format& f = format(t);
    DevTableSetup setup;
    setup.gameTypeID = t.id.gameTypeID;
    setup.gameTourneyID = t.id.tournamentID;
    // The counter is raised before use and closeTable does not lower it, so a table opened after
    // another has closed gets a new id.
    setup.tableID = t.id.tournamentID * 100 + ++t.tablesOpened;
    setup.name = tableName(t, setup.tableID);
    setup.seats = f.seats;
    setup.smallBlind = qint64(smallBlind(t.level));
    setup.bigBlind = 2 * setup.smallBlind;
    setup.seed = quint32(setup.tableID);
    // The tournament object is the Qt parent and so owns the table until closeTable hands it to
    // deleteLater.
    auto* table = new DevTable(setup, m_account, m_pacing, m_send, this);
    const qint32 tid = t.id.tournamentID;
    const qint32 tableID = setup.tableID;
    // The callback captures ids, not pointers, and handEnded looks both up again, so a hand that
    // ends after the table was taken out of the map is ignored.
    table->onHandEnd = [this, tid, tableID] { handEnded(tid, tableID); };
    table->setHeld(m_held);
    t.tables.insert(tableID, table);
    return table;
}

// Puts the entry on a random free seat, with e.chips as its stack. With no free seat it returns
// and leaves the entry as it was.
void DevTournaments::seat(Entry& e, DevTable* table)
{
    const QList<int> free = table->freeSeats();
    if (free.isEmpty())
        return;
    // One step of a linear congruential generator. Its lowest bits repeat in short cycles, so the
    // seat choice below shifts out eight of them before taking the remainder; with 6 free seats a
    // shifted value of 20 picks index 2.
    m_seed = m_seed * 1103515245u + 12345u;
    e.tableID = table->setup().tableID;
    e.seat = free[int((m_seed >> 8) % quint32(free.size()))];
    // Stays -1 for a bot or when none of the person's connections watches this table; if several
    // do, the last one found is passed on.
    int watching = -1;
    if (!isBot(e.playerID) && m_accounts.connectionsOf)
        for (int c : m_accounts.connectionsOf(e.playerID))
            if (table->isWatchedBy(c))
                watching = c;
    // Bots are seated under player id 0, the same id that stands for no player in the requests.
    table->seatEntrant(e.seat, e.nickname, qint64(e.chips), isBot(e.playerID) ? 0 : e.playerID, watching);
}

// Gives first place to the entry still in, pays it, and then shuts the tournament down. The old
// state is kept in a local because closeIf needs both the old and the new one.
void DevTournaments::finish(Tourney& t)
{
    const qint32 was = t.state;
    for (Entry& e : t.entries) {
        if (!e.stillIn)
            continue;
        e.stillIn = false;
        e.placement = 1;
        toSubscribers(t, W::bustOut(t.id, { { e.entryID, 1 } }));
        const Format& f = format(t);
        toBuddies(t, W::bustOut(t.id, { { e.entryID, 1 } }, Move::s_pushT_bustoutSetPlacement));
        // The first percentage is at index 0, and an empty list counts as 0. A pool of 2000 at 50
        // percent pays 1000.
        W::Paid paid { 1, e.entryID, e.playerID, e.nickname, pool(t) * percentages(t).value(0, 0) / 100, 0 };
        if (f.ticketPlaces > 0) {
            paid.ticketKind = DevTickets::SUNDAY_SEAT;
            if (!isBot(e.playerID))
                tickets().award(e.playerID, paid.ticketKind);
        }
        t.paid.append(paid);
        credit(paid);
        toPlayer(e.playerID, W::placement(t.id, 1, e.entryID, qint32(std::count_if(t.entries.cbegin(), t.entries.cend(),
            [&](const Entry& o) { return o.playerID == e.playerID; }))));
    }
    toSubscribers(t, W::paidList(t.id, t.paid));
    // Set before the tables are closed: closeTable announces a table's removal to the lobby only
    // while the state is a running one.
    t.state = G::COMPLETED;
    t.endedMs = double(QDateTime::currentMSecsSinceEpoch());
    t.doneSteps = 0;
    // Cleared only now because the loop above still sends the winner's placement to the buddies.
    t.buddies.clear();
    toLists(W::stateChange(t.id, t.state));
    toSubscribers(t, W::closeIf(t.id, was, G::COMPLETED));
    // keys() returns a copy, which lets closeTable remove tables from the map during the loop.
    for (qint32 tableID : t.tables.keys())
        closeTable(t, tableID);
}

void DevTournaments::credit(const W::Paid& paid)
{
    // A person's prize is chips on his account.
    DevWallets* wallets = m_accounts.wallets ? m_accounts.wallets() : nullptr;
    // Only chips are paid here; the callers award tickets themselves. Bots, zero amounts and a
    // server without wallets are passed over.
    if (wallets && !isBot(paid.playerID) && paid.amount > 0)
        wallets->of(paid.playerID).chips += paid.amount;
}

void DevTournaments::closeTable(Tourney& t, qint32 tableID)
{
    // Taking the table out first means that later lookups by id no longer find it; an unknown id
    // yields null and ends the call.
    const QPointer<DevTable> x = t.tables.take(tableID);
    if (!x)
        return;
    x->toWatchers(W::tableClosed(t.id, tableID));
    x->close();
    // The table may be the one whose onHandEnd callback led here through handEnded, so it must
    // outlive this call; deleteLater destroys it once control is back in the event loop.
    x->deleteLater();
    if (G::isRUNNINGTournamentState(t.state))
        toSubscribers(t, W::tablesRemove(t.id, { tableID }));
}

// breakLeft must already be set when a break begins, since the notice to the watchers is worked
// out from it.
void DevTournaments::setBreak(Tourney& t, bool onBreak)
{
    for (auto it = t.tables.cbegin(); it != t.tables.cend(); ++it) {
        if (!it.value())
            continue;
        it.value()->setPaused(onBreak);
        it.value()->toWatchers(onBreak ? W::breakingAtTable(t.id, it.key(), double(t.breakLeft * m_stepMs))
                                       : W::tableNotice(Move::s_t_breaking_hide, t.id, it.key()));
    }
}

// ----- After each hand -----

void DevTournaments::pushChips(Tourney& t, const QList<QPair<qint32, double>>& changed)
{
    // The largest, smallest and average describe the whole tournament, while changed holds just
    // the entries whose stacks differ, so the entries must be updated before this call.
    const W::Running r = running(t);
    toSubscribers(t, W::chips(t.id, r.largest, r.smallest, r.average, changed));
    toBuddies(t, W::chips(t.id, r.largest, r.smallest, r.average, changed, Move::s_pushT_chips));
}

void DevTournaments::pushTables(Tourney& t)
{
    const QMap<qint32, W::Table> now = tableFigures(t);
    QList<W::Table> opened, moved;
    // Compares the tables with those last told and sorts them into new and changed ones. Tables
    // that have gone are not looked for, as closeTable announces them itself.
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const auto told = t.toldTables.constFind(it.key());
        if (told == t.toldTables.cend())
            opened.append(*it);
        else if (told->players != it->players || told->largest != it->largest || told->smallest != it->smallest)
            moved.append(*it);
    }
    t.toldTables = now;
    if (!opened.isEmpty())
        toSubscribers(t, W::tablesList(Move::s_pushT_lobby_tables_add, t.id, opened));
    // A single change has its own message; two or more go out together as a list.
    if (moved.size() == 1)
        toSubscribers(t, W::tablesUpdate(t.id, moved.first()));
    else if (moved.size() > 1)
        toSubscribers(t, W::tablesList(Move::s_pushT_lobby_tables_update_moreThanOne, t.id, moved));
}

void DevTournaments::pushRemaining(Tourney& t)
{
    const W::Running r = running(t);
    toSubscribers(t, W::remaining(t.id, r.remainingTables, r.entrants, r.remainingEntrants, r.entries, r.remainingEntries));
}

// Runs when a table finishes a hand. The order matters: stacks are copied first, then busts are
// settled, then the end of the tournament is checked, and only a tournament that goes on is
// balanced.
void DevTournaments::handEnded(qint32 tournamentID, qint32 tableID)
{
    Tourney* t = find(tournamentID);
    if (!t || !G::isRUNNINGTournamentState(t->state))
        return;
    DevTable* x = t->tables.value(tableID);
    if (!x)
        return;
    const QList<qint64> stacks = x->chipsBySeat();
    QList<QPair<qint32, double>> changed;
    QList<qint32> busted;
    for (Entry& e : t->entries) {
        // A seat outside the list reads as -1, and a negative stack is skipped like a missing one,
        // so such an entry is left alone and not taken for busted.
        if (!e.stillIn || e.tableID != tableID || e.seat < 0 || stacks.value(e.seat, -1) < 0)
            continue;
        const double chips = double(stacks[e.seat]);
        if (chips != e.chips) {
            e.chips = chips;
            changed.append({ e.entryID, chips });
        }
        // Busts are only noted here, so every stack of the hand is in place before the first
        // placement is given.
        if (chips <= 0)
            busted.append(e.entryID);
    }
    if (!changed.isEmpty())
        pushChips(*t, changed);
    // An ad-funded tournament's watched tables show one every so many hands.
    const qint32 every = format(*t).adEveryHands;
    // With a value of 5 the ad follows hands 5, 10, 15 and so on. Testing for more than zero first
    // also keeps the remainder from dividing by zero.
    if (every > 0 && !x->watchers().isEmpty() && qint64(x->handNumber()) % every == 0)
        x->adBeforeNextHand(adMs());
    // Entries that bust in the same hand are placed one after another: with 6 left, two busts take
    // places 6 and 5.
    for (qint32 id : std::as_const(busted))
        for (Entry& e : t->entries)
            if (e.entryID == id)
                bust(*t, e);
    if (remaining(*t) <= 1) {
        finish(*t);
        return;
    }
    balance(*t, tableID);
    // The tables as the hand, its bust-outs and the moves left them.
    pushTables(*t);
}

void DevTournaments::bust(Tourney& t, Entry& e)
{
    const Format& f = format(t);
    // Counted while the entry is still in, so the first of 10 to go out is placed 10th. Clearing
    // stillIn first would put everyone one place too high.
    e.placement = remaining(t);
    e.stillIn = false;
    e.chips = 0;
    // The table needs the old seat number, so it is freed before e.seat is reset.
    if (DevTable* x = t.tables.value(e.tableID))
        x->unseat(e.seat);
    e.seat = -1;
    toSubscribers(t, W::bustOut(t.id, { { e.entryID, e.placement } }));
    toBuddies(t, W::bustOut(t.id, { { e.entryID, e.placement } }, Move::s_pushT_bustoutSetPlacement));
    // Place 3 reads index 2; a place beyond the paid ones reads as 0. A ticket place is still
    // listed as paid when its share is 0.
    const double share = percentages(t).value(e.placement - 1, 0);
    const bool ticket = e.placement <= f.ticketPlaces;
    if (share > 0 || ticket) {
        t.paid.append({ e.placement, e.entryID, e.playerID, e.nickname, pool(t) * share / 100,
            ticket ? DevTickets::SUNDAY_SEAT : 0 });
        credit(t.paid.last());
        if (ticket && !isBot(e.playerID))
            tickets().award(e.playerID, DevTickets::SUNDAY_SEAT);
        toSubscribers(t, W::paidList(t.id, t.paid));
    }
    pushRemaining(t);
    if (isBot(e.playerID))
        return;
    // A person who may re-enter is asked to; anyone else hears his place.
    if (reentryRefusal(t, e.playerID) < 0) {
        toPlayer(e.playerID, W::bustedOut(t.id, f.rules.reentries, t.reentriesUsed.value(e.playerID)));
        toPlayer(e.playerID, W::reentryVisible(t.id.tournamentID, true));
    } else {
        // Counts all of the person's entries, those already out included.
        const qint32 his = qint32(std::count_if(t.entries.cbegin(), t.entries.cend(),
            [&](const Entry& o) { return o.playerID == e.playerID; }));
        toPlayer(e.playerID, W::placement(t.id, e.placement, e.entryID, his));
    }
}

// Once a table fewer holds everyone, the table with the fewest players breaks
// up; else the fullest table, when it is two players up on the emptiest, gives one.
void DevTournaments::balance(Tourney& t, qint32 tableID)
{
    if (t.tables.size() < 2)
        return;
    const Format& f = format(t);
    // -1 means no table chosen yet. The strict comparisons below keep the table met first when
    // counts are equal.
    qint32 fewest = -1, most = -1;
    for (auto it = t.tables.cbegin(); it != t.tables.cend(); ++it) {
        const qint32 n = seatedAt(t, it.key());
        if (fewest < 0 || n < seatedAt(t, fewest))
            fewest = it.key();
        if (most < 0 || n > seatedAt(t, most))
            most = it.key();
    }
    DevTable* emptiest = t.tables.value(fewest);
    // With 9 seats and 3 tables the break-up comes at 18 players left, which two tables can hold.
    if (remaining(t) <= f.seats * qint32(t.tables.size() - 1)) {
        // A table in the middle of a hand cannot be emptied. Nothing moves for now, and the next
        // hand to end anywhere in the tournament tries again.
        if (!emptiest || !emptiest->isBetweenHands())
            return; // when its hand is over
        for (Entry& e : t.entries) {
            if (!e.stillIn || e.tableID != fewest)
                continue;
            // To the emptiest other table with a seat, not one where this player sits already.
            qint32 to = -1;
            // The fallback: a table where this person already sits is used only if no other has a
            // seat, and move() then merges the two entries.
            qint32 same = -1;
            for (auto it = t.tables.cbegin(); it != t.tables.cend(); ++it) {
                if (it.key() == fewest || !it.value() || it.value()->freeSeats().isEmpty())
                    continue;
                const bool his = !isBot(e.playerID) && it.value()->seatOfPlayer(e.playerID) >= 0;
                if (his)
                    same = it.key();
                else if (to < 0 || seatedAt(t, it.key()) < seatedAt(t, to))
                    to = it.key();
            }
            // seat() updates e.tableID at once, so the next entry is placed by the new counts and
            // the players spread out.
            move(t, e, to >= 0 ? to : same);
        }
        closeTable(t, fewest);
        pushRemaining(t);
        return;
    }
    // Only the table whose hand has just ended gives a player, and at most one per call. At 8
    // against 6 a move makes 7 and 7; at 7 against 6 it would merely swap the two counts.
    if (tableID != most || seatedAt(t, most) - seatedAt(t, fewest) < 2 || !emptiest || emptiest->freeSeats().isEmpty())
        return;
    for (Entry& e : t.entries) {
        // A person already at the emptiest table is passed over, so evening out the tables does
        // not merge entries.
        if (e.stillIn && e.tableID == most && (isBot(e.playerID) || emptiest->seatOfPlayer(e.playerID) < 0)) {
            move(t, e, fewest);
            return;
        }
    }
}

void DevTournaments::move(Tourney& t, Entry& e, qint32 toTableID)
{
    DevTable* from = t.tables.value(e.tableID);
    DevTable* to = t.tables.value(toTableID);
    if (!from || !to)
        return;
    const Format& f = format(t);
    // Kept because seat() overwrites e.tableID before the player is told where he came from.
    const qint32 fromTableID = e.tableID;
    const int other = isBot(e.playerID) ? -1 : to->seatOfPlayer(e.playerID);
    // The stack comes from the table itself, and the same amount is then either merged or seated
    // again, so no chips are gained or lost.
    const qint64 chips = from->unseat(e.seat);
    if (other >= 0) {
        // His two entries meet: one seat with both stacks; the one merged away is out.
        for (Entry& kept : t.entries) {
            if (!kept.stillIn || kept.tableID != toTableID || kept.seat != other)
                continue;
            to->mergeInto(other, chips);
            kept.chips += double(chips);
            // As in bust(), the place is taken before stillIn is cleared.
            e.placement = remaining(t);
            e.stillIn = false;
            e.chips = 0;
            e.seat = -1;
            toSubscribers(t, W::bustOut(t.id, { { e.entryID, e.placement } }));
            pushChips(t, { { kept.entryID, kept.chips } });
            toPlayer(e.playerID, W::tableChange(Move::s_t_multiEntry_mergeSeatsPlayerSpecific, t.id, fromTableID, toTableID, f.seats,
                tableName(t, toTableID)));
            return;
        }
    }
    // Must come before seat(), which gives the new table e.chips as the stack.
    e.chips = double(chips);
    seat(e, to);
    if (!isBot(e.playerID))
        toPlayer(e.playerID, W::tableChange(Move::s_t_moveToTable, t.id, fromTableID, toTableID, f.seats, tableName(t, toTableID)));
}

} // namespace felt::test
