// The entries of the dev tournaments: the register and unregister queries and
// requests (the ways in, several entries a player, the satellite tickets they
// take and give back), re-entry after a bust-out, and a player's running
// tournaments when he logs in again.
#include "DevTournaments.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "models/EntranceRegisterFailureTypeModel.h"
#include "models/EntranceUnregisterFailureTypeModel.h"
#include "models/ReentryFailureTypeModel.h"

namespace felt::test {

namespace W = tourneywire;
using G = GameConstants;

// An id that is not an entry message returns false before anything is read, so the reader is still
// at its start for whoever tries the message next. Every id listed here is taken, and returns true
// even when it was refused or ignored.
bool DevTournaments::entryRequest(int c, qint32 id, WireReader& in, qint32 player)
{
    switch (id) {
    case Move::c_t_register_query:
    case Move::c_t_unregister_query:
    case Move::c_t_register:
    case Move::c_t_unregister:
    case Move::c_t_reentry_query:
    case Move::c_t_reentry:
    case Move::c_t_rentry_button_visible_query:
    case Move::c_t_rentry_options_dialog_query:
        break;
    default:
        return false;
    }
    in.readInt(); // player id: the connection's is the one that counts
    const qint32 tournamentID = in.readInt();
    Tourney* t = find(tournamentID);
    // Answered before the login check: a connection with no player, or an id that finds no
    // tournament, is told the button is hidden instead of getting silence.
    if (id == Move::c_t_rentry_button_visible_query) {
        m_send(c, W::reentryVisible(tournamentID, t && player != 0 && reentryRefusal(*t, player) < 0));
        return true;
    }
    if (player == 0)
        return true; // the client asks only once logged in
    // Refusals name a tournament even when none was found, so this stand-by identity echoes the
    // asked id with game type -1. It is declared out here because the reference below must outlive
    // the lookup.
    W::Identity unknown;
    unknown.tournamentID = tournamentID;
    unknown.gameTypeID = -1;
    const W::Identity& who = t ? t->id : unknown;
    switch (id) {
    case Move::c_t_register_query:
    case Move::c_t_unregister_query: {
        const bool reg = id == Move::c_t_register_query;
        if (!t || t->state != G::REGISTERING) {
            m_send(c, W::refusal(reg ? Move::s_t_registerMessage_fail : Move::s_t_unregisterMessage_fail, who,
                          reg ? EntranceRegisterFailureTypeModel::FailType_REGISTERING_STATE_OVER
                              : EntranceUnregisterFailureTypeModel::FailType_REGISTERING_STATE_OVER));
            return true;
        }
        QList<W::HeldEntry> his;
        for (const Entry& e : std::as_const(t->entries))
            if (e.playerID == player)
                his.append({ e.entryID, e.typeID, e.rowID });
        m_send(c, W::registrationQuery(reg ? Move::s_t_register_query : Move::s_t_unregister_query, t->id,
                      offered(*t, player), format(*t).rules.entriesAllowed, his));
        return true;
    }
    case Move::c_t_register:
    case Move::c_t_unregister: {
        const qint32 typeID = in.readInt();
        const qint32 rowID = in.readInt();
        // Zero or a negative count becomes 1 and anything above 100 becomes 100, so the loops
        // further on run at least once and adding the count to the entries held cannot overflow.
        const qint32 count = std::clamp(in.readInt(), 1, 100);
        if (!t || t->state != G::REGISTERING) {
            const bool reg = id == Move::c_t_register;
            m_send(c, W::refusal(reg ? Move::s_t_registerMessage_fail : Move::s_t_unregisterMessage_fail, who,
                          reg ? EntranceRegisterFailureTypeModel::FailType_REGISTERING_STATE_OVER
                              : EntranceUnregisterFailureTypeModel::FailType_REGISTERING_STATE_OVER));
        } else if (id == Move::c_t_register) {
            registerEntries(c, *t, player, typeID, rowID, count);
        } else {
            unregisterEntries(c, *t, player, typeID, rowID, count);
        }
        return true;
    }
    case Move::c_t_reentry_query:
    case Move::c_t_rentry_options_dialog_query:
    case Move::c_t_reentry: {
        // A tournament that is not found is answered like one that is over. The two queries and
        // the request itself pass the same check, so reenter only runs for a player who may
        // re-enter.
        const qint32 reason = t ? reentryRefusal(*t, player) : ReentryFailureTypeModel::FailType_TOURNAMENT_IS_OVER;
        if (reason >= 0)
            m_send(c, W::refusal(Move::s_t_reentryMessage_fail, who, reason));
        else if (id != Move::c_t_reentry)
            m_send(c, W::reentryQuery(t->id, offered(*t, player)));
        else {
            // The type is read in a statement of its own because C++ leaves the order of
            // evaluating arguments open; two reads inside the call could swap type and row.
            const qint32 typeID = in.readInt();
            reenter(c, *t, player, typeID, in.readInt());
        }
        return true;
    }
    default:
        return true;
    }
}

// Pairs each way in of the format, in the rules' order, with whether this player can use it now: a
// freeroll always, a satellite while he has an unused ticket of its kind, any other type never.
QList<QPair<W::Entrance, bool>> DevTournaments::offered(const Tourney& t, qint32 player)
{
    QList<QPair<W::Entrance, bool>> out;
    for (const W::Entrance& e : format(t).rules.entrances) {
        bool open = e.typeID == W::Entrance::FREEROLL;
        if (e.typeID == W::Entrance::SATELLITE)
            open = tickets().unused(player, e.ticketKind) != nullptr;
        out.append({ e, open });
    }
    return out;
}

// All refusals come before the first change, so a refused request leaves tickets and entries as
// they were. It is all or nothing: with three entries allowed and two held, asking for two is
// refused (2 + 2 > 3) and not cut to one.
void DevTournaments::registerEntries(int c, Tourney& t, qint32 player, qint32 typeID, qint32 rowID, qint32 count)
{
    const Format& f = format(t);
    const W::Entrance* way = nullptr;
    for (const W::Entrance& e : f.rules.entrances)
        if (e.typeID == typeID && e.rowID == rowID)
            way = &e;
    const qint32 his = held(t, player);
    const auto refuse = [&](qint32 reason, const QList<qint32>& extra = {}) {
        m_send(c, W::refusal(Move::s_t_registerMessage_fail, t.id, reason, extra));
    };
    if (!way) {
        // The asked way does not exist, so the refusal carries the format's first one. This needs
        // every format to list at least one entrance.
        m_send(c, W::entranceRefusal(Move::s_t_registerMessage_fail, t.id,
                      EntranceRegisterFailureTypeModel::FailType_ENTRANCE_TYPE_FAIL, f.rules.entrances.first()));
        return;
    }
    if (his + count > f.rules.entriesAllowed) {
        refuse(EntranceRegisterFailureTypeModel::FailType_NUM_ENTRIES, { f.rules.entriesAllowed, f.rules.entriesAllowed });
        return;
    }
    if (t.entries.size() + count > f.maxEntries) {
        refuse(EntranceRegisterFailureTypeModel::FailType_TOURNEY_FULL);
        return;
    }
    if (way->typeID == W::Entrance::SATELLITE) {
        // All the tickets needed are counted before the first is spent. That keeps a request for
        // three with two tickets from using up two, and it is what lets the loop below dereference
        // the ticket it looks up without a null check.
        qint32 unused = 0;
        for (const W::HeldTicket& ticket : tickets().heldBy(player))
            unused += ticket.kind == way->ticketKind && !ticket.used;
        if (unused < count) {
            m_send(c, W::entranceRefusal(Move::s_t_registerMessage_fail, t.id,
                          EntranceRegisterFailureTypeModel::FailType_ENTRANCE_TYPE_FAIL, *way));
            return;
        }
        for (qint32 i = 0; i < count; ++i)
            tickets().use(*tickets().unused(player, way->ticketKind));
    } else if (way->typeID != W::Entrance::FREEROLL) {
        m_send(c, W::entranceRefusal(Move::s_t_registerMessage_fail, t.id,
                      EntranceRegisterFailureTypeModel::FailType_ENTRANCE_TYPE_FAIL, *way));
        return;
    }
    QList<QPair<Entry, bool>> added;
    for (qint32 i = 0; i < count; ++i) {
        // The reference points into the tournament's list and is good only until the next entry is
        // appended, so the way in is set at once and a copy is kept for the push. A single entry
        // is announced by enrol itself; several are enrolled quietly and announced together below.
        Entry& e = enrol(t, player, nicknameOf(player), count > 1);
        e.typeID = typeID;
        e.rowID = rowID;
        added.append({ e, true });
    }
    if (count > 1)
        pushEnrolments(t, added);
    // The number held was taken before enrolling, so the new total is that plus the count.
    m_send(c, W::registrationSuccess(Move::s_t_registerMessage_success, t.id, count, his + count,
                  f.rules.entriesAllowed, *way));
    // A sit-and-go starts with its last seat taken. This comes after the success reply, so the
    // player hears that he is in before anything the start sends.
    if (t.sitnGo && t.entries.size() >= f.maxEntries)
        start(t);
}

void DevTournaments::unregisterEntries(int c, Tourney& t, qint32 player, qint32 typeID, qint32 rowID, qint32 count)
{
    const Format& f = format(t);
    // Ids are collected, not positions, because each removal shifts the entries behind it. With
    // entries 4, 9 and 12 of this way and a count of two, 12 and 9 go and 4 stays.
    QList<qint32> ids; // his entries of that way in, latest first
    for (qsizetype i = t.entries.size() - 1; i >= 0; --i)
        if (t.entries[i].playerID == player && t.entries[i].typeID == typeID && t.entries[i].rowID == rowID)
            ids.append(t.entries[i].entryID);
    // Two different refusals: he holds no entry at all, or he holds some but none by the way he
    // named.
    if (held(t, player) == 0 || ids.isEmpty()) {
        m_send(c, W::refusal(Move::s_t_unregisterMessage_fail, t.id,
                      held(t, player) == 0 ? EntranceUnregisterFailureTypeModel::FailType_PLAYER_NOT_JOINED
                                           : EntranceUnregisterFailureTypeModel::FailType_ENTRANCE_TYPE_FAIL));
        return;
    }
    const W::Entrance* way = &f.rules.entrances.first();
    for (const W::Entrance& e : f.rules.entrances)
        if (e.typeID == typeID && e.rowID == rowID)
            way = &e;
    // Unlike registering, asking for too many is cut down: five asked with two held removes two,
    // and the reply says two.
    count = std::min(count, qint32(ids.size()));
    QList<QPair<Entry, bool>> gone;
    for (qint32 i = 0; i < count; ++i) {
        // Each satellite entry taken out returns one ticket of the kind it cost, the reverse of
        // what registering spent.
        gone.append({ unenrol(t, ids[i], count > 1), false });
        if (way->typeID == W::Entrance::SATELLITE)
            tickets().giveBack(player, way->ticketKind);
    }
    if (count > 1)
        pushEnrolments(t, gone);
    m_send(c, W::registrationSuccess(Move::s_t_unregisterMessage_success, t.id, count, held(t, player),
                  f.rules.entriesAllowed, *way));
}

// Returns -1 when he may re-enter, so callers test only the sign. The order decides which reason
// he hears: the tournament's state first, then whether he ever had an entry, still holds one, or
// has used up his re-entries.
qint32 DevTournaments::reentryRefusal(const Tourney& t, qint32 player) const
{
    using R = ReentryFailureTypeModel;
    const Format& f = format(t);
    const bool hadEntry = std::any_of(t.entries.cbegin(), t.entries.cend(), [player](const Entry& e) { return e.playerID == player; });
    if (t.state == G::COMPLETED || t.state == G::CANCELED)
        return R::FailType_TOURNAMENT_IS_OVER;
    if (t.state != G::RUNNING_REENTRY_OPEN || f.rules.reentries == 0)
        return R::FailType_RUNNING_REENTRY_OPEN_STATE_OVER;
    if (!hadEntry)
        return R::FailType_NOT_JOINED;
    if (held(t, player) > 0)
        return R::FailType_NOT_BUSTED_OUT;
    // A player without a record counts as zero used. With two re-entries allowed, counts of 0 and
    // 1 pass and 2 is refused.
    if (t.reentriesUsed.value(player) >= f.rules.reentries)
        return R::FailType_REENTRIES_USED_UP;
    return -1;
}

// Relies on reentryRefusal having passed and checks only the way in, which must be a freeroll
// here: a satellite entrance is refused even to a player with a ticket.
void DevTournaments::reenter(int c, Tourney& t, qint32 player, qint32 typeID, qint32 rowID)
{
    using R = ReentryFailureTypeModel;
    const Format& f = format(t);
    const W::Entrance* way = nullptr;
    for (const W::Entrance& e : f.rules.entrances)
        if (e.typeID == typeID && e.rowID == rowID && e.typeID == W::Entrance::FREEROLL)
            way = &e;
    if (!way) {
        m_send(c, W::entranceRefusal(Move::s_t_reentryMessage_fail, t.id, R::FailType_ENTRANCE_TYPE_FAIL,
                      f.rules.entrances.first()));
        return;
    }
    ++t.reentriesUsed[player];
    Entry& e = enrol(t, player, nicknameOf(player));
    // A new entry has zero chips, so the stack has to be set before it is seated at a table
    // already in play.
    e.chips = f.startingChips;
    // The id is kept so that the table can be read back from the list after seating, without
    // leaning on a reference into a list that other code may change.
    const qint32 entryID = e.entryID;
    seatNewEntry(t, e);
    qint32 tableID = 0;
    for (const Entry& x : std::as_const(t.entries))
        if (x.entryID == entryID)
            tableID = x.tableID;
    m_send(c, W::reentrySuccess(t.id, *way));
    toPlayer(player, W::viewTable(t.id, tableID, f.seats, tableName(t, tableID)));
    toPlayer(player, W::reentryVisible(t.id.tournamentID, false));
}

// A scripted player enters late (the re-entry period is the late registration's).
bool DevTournaments::enterLate(Tourney& t)
{
    if (t.state != G::RUNNING_REENTRY_OPEN)
        return false;
    ++t.lateEntered;
    // The player id comes from the entry id about to be given, which enrol then moves on, so each
    // late entrant gets a different one: next entry 12 makes player 900012. Being at or above
    // BOT_IDS is what marks him as scripted.
    Entry& e = enrol(t, BOT_IDS + m_nextEntryID, botName(t.id.tournamentID + t.entries.size()));
    e.chips = format(t).startingChips;
    seatNewEntry(t, e);
    return true;
}

void DevTournaments::seatNewEntry(Tourney& t, Entry& e)
{
    // To the table with the fewest players that has a seat, else to a new one.
    DevTable* to = nullptr;
    // Means nothing until a table has been picked, hence the test for a null pick first. Tables
    // are walked by ascending id and only a strictly smaller count replaces the pick, so of tables
    // seating 5, 3 and 3 the second is taken.
    qsizetype fewest = 0;
    for (const QPointer<DevTable>& table : std::as_const(t.tables)) {
        // The map holds guarded pointers, which turn null when a table is deleted; such a table is
        // passed over like a full one.
        if (!table || table->freeSeats().isEmpty())
            continue;
        const qsizetype seated = table->seatedCount();
        if (!to || seated < fewest) {
            to = table;
            fewest = seated;
        }
    }
    // Seating comes before the pushes, so that the field, the remaining count and the table
    // figures all include the new entry.
    seat(e, to ? to : openTable(t));
    toSubscribers(t, W::players(Move::s_pushT_lobby_players, t.id, entries(t)));
    pushRemaining(t);
    pushTables(t);
}

DevTournaments::Entry& DevTournaments::enrol(Tourney& t, qint32 playerID, const QString& nickname, bool quietly)
{
    Entry e;
    // One counter serves all the tournaments, so an entry id is not repeated between them.
    e.entryID = m_nextEntryID++;
    e.playerID = playerID;
    e.nickname = nickname;
    t.entries.append(e);
    // The pushes follow the append because their totals are counted from the list. They go out
    // before the caller has set chips or way in.
    if (!quietly) {
        pushEnrolment(t, e, true);
        pushPrizes(t);
    }
    // The list's own element, not the local copy, so that callers can fill in the rest; it must
    // not be held across another change of the list.
    return t.entries.last();
}

DevTournaments::Entry DevTournaments::unenrol(Tourney& t, qint32 entryID, bool quietly)
{
    for (qsizetype i = 0; i < t.entries.size(); ++i) {
        if (t.entries[i].entryID == entryID) {
            // Taken out before the pushes, so their totals no longer count it; the copy still
            // supplies the id and nickname they report.
            const Entry gone = t.entries.takeAt(i);
            if (!quietly) {
                pushEnrolment(t, gone, false);
                pushPrizes(t);
            }
            return gone;
        }
    }
    // No such entry: the default one returned has id 0, which is never given out since ids start
    // at 1.
    return {};
}

// To the lists' viewers and the lobby's subscribers, once each.
void DevTournaments::pushEnrolment(const Tourney& t, const Entry& e, bool enrolled)
{
    // Players and entries are separate totals: one player with three entries adds one to the first
    // and three to the second.
    const QByteArray push = W::enrolled(t.id, entrants(t, false), qint32(t.entries.size()),
        { e.entryID, e.playerID, e.nickname, 0, 0, true }, enrolled);
    toLists(push);
    for (int c : std::as_const(t.subscribers))
        if (!m_listViewers.contains(c))
            m_send(c, push);
}

// The lists hear the change as one; the registering lobbies and the sit-and-go
// details are given the whole field anew.
void DevTournaments::pushEnrolments(Tourney& t, const QList<QPair<Entry, bool>>& changed)
{
    // Call it once the list holds the final field, as the totals and rows are taken from there.
    // The changed entries come as copies because those that left can no longer be looked up.
    QList<QPair<W::Entry, bool>> rows;
    for (const auto& [e, in] : changed)
        rows.append({ { e.entryID, e.playerID, e.nickname, 0, 0, true }, in });
    toLists(W::enrolledMany(t.id, entrants(t, false), qint32(t.entries.size()), rows));
    const QByteArray field = W::players(Move::s_pushT_players, t.id, entries(t));
    toSubscribers(t, field);
    // A connection that both subscribes and shows the details has just had the field and is
    // skipped.
    for (int c : std::as_const(t.buddies))
        if (!t.subscribers.contains(c))
            m_send(c, field);
    pushPrizes(t);
}

void DevTournaments::pushPrizes(Tourney& t)
{
    // The pool is 100 an entry, so a fifth entry raises it from 400 to 500.
    toSubscribers(t, W::prizePool(t.id, 0, pool(t)));
    // The schedule is sent only when it differs from the one last told. Any difference counts, so
    // a field that shrinks back to the earlier schedule is announced as well.
    if (const qint32 id = scheduleID(t); id != t.toldSchedule) {
        t.toldSchedule = id;
        toSubscribers(t, W::prizeSchedule(t.id, id));
    }
}

void DevTournaments::reconnect(int c, qint32 player)
{
    for (const Tourney& t : std::as_const(m_tourneys))
        reconnectTo(c, t, player);
}

void DevTournaments::reconnectTo(int c, const Tourney& t, qint32 player)
{
    // Nothing is sent unless he still holds an entry in a tournament that is registering or
    // running; one he has busted out of stays silent.
    if (player == 0 || held(t, player) == 0 || (t.state != G::REGISTERING && !G::isRUNNINGTournamentState(t.state)))
        return;
    m_send(c, W::reconnectTourney(t.id, false));
    if (t.state == G::REGISTERING)
        return;
    // One message for each of his entries that has a seat, so a player with several entries gets
    // all his tables back; seat -1 means not seated.
    for (const Entry& e : t.entries)
        if (e.playerID == player && e.stillIn && e.seat >= 0)
            m_send(c, W::openTableReconnect(t.id, e.tableID, format(t).seats, e.seat, tableName(t, e.tableID)));
}

} // namespace felt::test
