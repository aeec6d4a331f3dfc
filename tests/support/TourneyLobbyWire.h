/*
 * Turns plain structs of tournament figures into message bytes, ready for a scripted server to
 * send. The view builders start a PayloadBuilder with the message id, append the identity and then
 * the other fields, with small writers adding the nested lists. Most pushes begin with push(),
 * which lays down a shorter header of ids. The bytes carry no field names, so the order and width
 * of the calls are the format, and a list goes out as its count followed by its items. Each
 * finished builder passes through body(), which picks the plain or compressed form. Nothing is
 * kept between calls.
 */
#pragma once

// Server messages of a tournament's lobby, built field by field in wire order:
// the view replies, the settings reply and the pushes that keep a running lobby
// live. The tests and the dev server speak them alike.
#include "ScriptedGameServer.h"

#include "constants/Move.h"

#include <QList>
#include <QString>

#include <algorithm>

namespace felt::test::tourneywire {

// Stacks and head count of one table. tables() writes the stacks before the players, but
// tablesUpdate() writes the players first.
struct Table {
    qint32 tableID = 0;
    double largest = 0;
    double smallest = 0;
    qint32 players = 0;
};

// One entry, not one player: a player with several entries has one of these for each, with the
// same playerID. The bust-out and chips pushes refer to it by entryID alone.
struct Entry {
    qint32 entryID = 0;
    qint32 playerID = 0;
    QString nickname;
    qint32 placement = 0;
    double chips = 0;
    bool stillIn = true;
};

// What one paid place won. Amount and ticket are independent: a place may carry both, one or
// neither, and paid() counts them to match.
struct Paid {
    qint32 placement = 0;
    qint32 entryID = 0;
    qint32 playerID = 0;
    QString nickname;
    double amount = 0; // won from the pool, whole units
    qint32 ticketKind = 0; // a satellite ticket won, when not 0
};

// A schedule paying shares of the pool (percentages by placement, from first),
// satellite tickets of one kind (one for each of the first `tickets` places), or both.
struct Schedule {
    // The views name the schedule in force by this id through their currentScheduleID, which also
    // defaults to 1.
    qint32 id = 1;
    qint32 minEntries = 2;
    qint32 maxEntries = 0;
    // Index 0 is first place, so the list's length is the number of places that get a share.
    QList<double> percentages;
    qint32 ticketKind = 0;
    qint32 tickets = 0;
};

// A way into a tournament: a freeroll, a satellite ticket of one kind (1) or a buy-in (0).
struct Entrance {
    // The type decides which fields entrance() writes after the two ids. A type other than BUYIN
    // or SATELLITE gets the short freeroll form.
    static constexpr qint32 BUYIN = 0, SATELLITE = 1, FREEROLL = 4;
    qint32 typeID = FREEROLL;
    qint32 rowID = 1;
    qint32 ticketKind = 0; // a satellite ticket's kind
    double buyIn = 0, fee = 0; // a buy-in's, in chips
    qint32 roomTypeID = 1, roomID = -1;
};

// How many entries a player may hold and re-take: re-entries while the level is at most `reentryLevel`.
struct EntryRules {
    // The size constructor makes a list of one default Entrance, whose type is FREEROLL. Assigning
    // a list replaces it, so a freeroll wanted beside other ways in must be listed too.
    QList<Entrance> entrances = QList<Entrance>(1); // a freeroll
    qint32 entriesAllowed = 1;
    // With 0 here, reentry() writes only the "not allowed" tag and reentryLevel never reaches the
    // wire.
    qint32 reentries = 0;
    qint32 reentryLevel = 0;
};

// The ids that address a tournament. identity() sends them all with the texts, while push() leaves
// out tournamentTypeID, name and description.
struct Identity {
    qint32 tournamentTypeID = 2;
    qint32 tournamentID = 0;
    qint32 roomTypeID = 1;
    qint32 roomID = -1;
    qint32 gameTypeID = 0;
    QString name;
    QString description;
};

// Everything the running view shows. tableInfo() reads the same struct, so one set of figures can
// feed both replies.
struct Running {
    Identity id;
    double started = 0;
    bool breaks = true;
    qint32 breakState = 4;
    double breakLengthMs = 300000;
    double nextBreakMs = 600000;
    // Set by hand: nothing derives these from `tables` or `players`, so a caller that fills the
    // lists must set matching counts too.
    qint32 entrants = 0, remainingEntrants = 0, remainingTables = 0, entries = 0, remainingEntries = 0;
    qint32 levelState = 2, level = 1;
    double ante = 0, smallBlind = 10, bigBlind = 20;
    bool isNextLevel = true;
    double nextAnte = 0, nextSmallBlind = 15, nextBigBlind = 30, nextLevelMs = 300000;
    // Also independent of the lists: the overall stacks are sent as given, not worked out from
    // `tables` or `players`.
    double largest = 0, smallest = 0, average = 0;
    QList<Table> tables;
    QList<Entry> players;
    qint32 playersPerTable = 9;
    double guaranteed = 0, pool = 0; // whole units
    bool awardsPool = true;
    QList<Paid> paid;
    qint32 currencyTypeID = 0;
    qint32 currentScheduleID = 1;
    QList<Schedule> schedules;
};

// One step of the blinds structure. Its length is in seconds, unlike the running figures in
// milliseconds: 600 here is ten minutes, while nextLevelMs of 300000 is five.
struct Level {
    qint32 level = 1;
    double smallBlind = 10, bigBlind = 20, ante = 0, seconds = 600;
};

// The settings of a tournament rather than its progress: it has no players, tables or current
// level.
struct Info {
    Identity id;
    qint32 minPlayers = 2, maxPlayers = 9, maxPlayersPerTable = 9;
    double startingChips = 1500;
    qint32 startWhenPlayers = 0; // 0: starts at a date
    double startsAt = 0;
    bool unregistration = true;
    double unregisterMinutes = 0;
    qint32 entriesAllowed = 1;
    bool breaks = true;
    QList<Level> levels;
    double guaranteed = 0, pool = 0;
    bool awardsPool = true;
    qint32 currentScheduleID = 1;
    QList<Schedule> schedules;
    QList<Entrance> entrances = QList<Entrance>(1); // a freeroll
    qint32 reentries = 0, reentryLevel = 0;
};

// The payload as the server sends that message: some kinds always travel compressed.
inline QByteArray body(qint32 id, const PayloadBuilder& b)
{
    // The id must be the one the builder was made with. It is looked up here only to choose the
    // form, so a different id could send the right fields in the wrong form.
    return Move::isCompressed(id) ? b.compressedPayload() : b.payload();
}

// Header of the lobby views. The tournament type leads and the two texts close it, so it can't
// stand in for push().
inline void identity(PayloadBuilder& b, const Identity& i)
{
    b.i32(i.tournamentTypeID).i32(i.tournamentID).i32(i.roomTypeID).i32(i.roomID).i32(i.gameTypeID);
    b.str(i.name).str(i.description);
}

// The full form of an entry, with placement, chips and whether it is still in. tableDetail() and
// the enrolment pushes write shorter forms of their own.
inline void entries(PayloadBuilder& b, const QList<Entry>& list)
{
    b.i32(qint32(list.size()));
    for (const Entry& e : list)
        b.i32(e.entryID).i32(e.playerID).str(e.nickname).i32(0).i32(e.placement).f64(e.chips).boolean(e.stillIn);
}

// An empty list still writes its count, 0, so the fields that follow stay in place.
inline void tables(PayloadBuilder& b, const QList<Table>& list)
{
    b.i32(qint32(list.size()));
    for (const Table& t : list)
        b.i32(t.tableID).f64(t.largest).f64(t.smallest).i32(t.players);
}

// The currency is passed in because Paid has none. It goes out only with a money prize, never with
// a ticket.
inline void paid(PayloadBuilder& b, const QList<Paid>& list, qint32 currencyTypeID)
{
    b.i32(qint32(list.size()));
    for (const Paid& p : list) {
        b.i32(p.placement).i32(p.entryID).i32(p.playerID).str(p.nickname).i32(0);
        // The number of prizes that follow for this place, so it must use the same two tests as
        // the branches below. An amount of 50 with ticket kind 7 gives 2, then a prize tagged 0
        // and one tagged 1. With neither, it is 0 and the place ends here.
        b.i32(qint32(p.amount > 0) + qint32(p.ticketKind != 0));
        if (p.amount > 0)
            b.i32(0).money(p.amount).i32(currencyTypeID);
        if (p.ticketKind != 0)
            b.i32(1).i32(p.ticketKind).i32(1);
    }
}

// The guaranteed sum and the pool are the tournament's, yet they are repeated inside each share,
// so the caller passes the same figures it sends elsewhere in the view.
inline void schedules(PayloadBuilder& b, const QList<Schedule>& list, double guaranteed, double pool, qint32 currency)
{
    b.i32(qint32(list.size()));
    for (const Schedule& s : list) {
        b.i32(s.id).i32(s.minEntries).i32(s.maxEntries).boolean(false).i32(0);
        // The longer of the two prize runs sets the number of places. Three percentages and 5
        // tickets give 5 places: the first three hold two prizes each, the last two only a ticket.
        // std::max needs its type named because the list's size and the ticket count differ in
        // type.
        const qint32 places = qint32(std::max<qsizetype>(s.percentages.size(), s.tickets));
        b.i32(places);
        for (qint32 place = 0; place < places; ++place) {
            // Also guards the index into percentages below, since a schedule may have more ticket
            // places than shares.
            const bool share = place < s.percentages.size();
            const bool ticket = place < s.tickets;
            // The loop counts from 0 but places on the wire count from 1. The last number is how
            // many prizes follow for this place, so it must agree with the two branches below.
            b.i32(s.id).i32(place + 1).i32(qint32(share) + qint32(ticket));
            if (share)
                b.i32(0).f64(s.percentages[place]).money(guaranteed).money(pool).i32(currency);
            if (ticket)
                b.i32(1).i32(s.ticketKind).i32(1);
        }
    }
}

// Three layouts of different length follow the type and row ids, so a wrong typeID shifts all that
// comes after. Fields of the other types, such as buyIn on a satellite entrance, are dropped
// silently.
inline void entrance(PayloadBuilder& b, const Entrance& e)
{
    b.i32(e.typeID).i32(e.rowID);
    if (e.typeID == Entrance::BUYIN)
        b.i32(0).money(e.buyIn).money(e.fee).money(0).i32(e.roomTypeID).i32(e.roomID).money(0);
    else if (e.typeID == Entrance::SATELLITE)
        b.i32(e.ticketKind).money(0).i32(e.roomTypeID).i32(e.roomID);
    else
        b.money(0).i32(e.roomTypeID).i32(e.roomID);
}

// Only the ways in themselves; offered() writes its own list because it adds whether each is open.
inline void entrances(PayloadBuilder& b, const QList<Entrance>& list)
{
    b.i32(qint32(list.size()));
    for (const Entrance& e : list)
        entrance(b, e);
}

// Not allowed, or so many re-entries up to a level.
inline void reentry(PayloadBuilder& b, qint32 reentries, qint32 untilLevel)
{
    // Two re-entries up to level 6 go out as 1, 2, 6. Zero or a negative count goes out as a
    // single 0, and the level is dropped.
    if (reentries > 0)
        b.i32(1).i32(reentries).i32(untilLevel);
    else
        b.i32(0);
}

inline QByteArray runningView(const Running& r)
{
    PayloadBuilder b(Move::s_t_lobby_viewRUNNING);
    identity(b, r.id);
    // The break's length comes before the time to the next break here; breaking() sends those two
    // the other way round.
    b.f64(r.started).boolean(r.breaks).i32(r.breakState).f64(r.breakLengthMs).f64(r.nextBreakMs);
    b.i32(r.entrants).i32(r.remainingEntrants).i32(r.remainingTables).i32(r.entries).i32(r.remainingEntries);
    // The ante leads the blinds here, while the levels in infoView() put it last. All are doubles,
    // so a swap would compile and show only as wrong figures.
    b.i32(r.levelState).i32(r.level).f64(r.ante).f64(r.smallBlind).f64(r.bigBlind);
    // The next level's number is always the current one plus 1, and its figures are written even
    // when isNextLevel is false, so the layout never changes length.
    b.boolean(r.isNextLevel).i32(r.level + 1).f64(r.nextAnte).f64(r.nextSmallBlind).f64(r.nextBigBlind).f64(r.nextLevelMs);
    b.f64(r.largest).f64(r.smallest).f64(r.average);
    tables(b, r.tables);
    entries(b, r.players);
    b.i32(r.playersPerTable).money(r.guaranteed).money(r.pool).boolean(r.awardsPool);
    paid(b, r.paid, r.currencyTypeID);
    b.i32(0).i32(r.currencyTypeID); // no bounty
    b.boolean(false).i32(r.currentScheduleID).boolean(true);
    // Takes the same guaranteed sum, pool and currency as the fields above, so the shares agree
    // with the totals.
    schedules(b, r.schedules, r.guaranteed, r.pool, r.currencyTypeID);
    b.f64(0).boolean(false); // gold, location
    return body(Move::s_t_lobby_viewRUNNING, b);
}

inline QByteArray infoView(const Info& i)
{
    PayloadBuilder b(Move::s_t_lobby_viewInfo);
    identity(b, i.id);
    b.i32(15).i32(30).boolean(true);
    b.i32(i.minPlayers).i32(i.maxPlayers).i32(i.maxPlayersPerTable).f64(i.startingChips);
    // The start rule is a tag and one value of its own width: startWhenPlayers of 6 gives 0 and
    // the integer 6, while 0 gives 1 and startsAt as a double. When both are set, the player count
    // wins and the date is not sent.
    if (i.startWhenPlayers > 0)
        b.i32(0).i32(i.startWhenPlayers);
    else
        b.i32(1).f64(i.startsAt);
    b.boolean(i.unregistration).f64(i.unregisterMinutes).i32(0);
    // Same order as entryRules(), but there the unregistration fields are fixed.
    reentry(b, i.reentries, i.reentryLevel);
    b.i32(i.entriesAllowed);
    b.i32(0).i32(1); // standard end
    b.boolean(false).i32(0);
    if (i.breaks)
        b.i32(1).i32(55).i32(300); // a five-minute break at 55 past each hour
    else
        b.i32(0);
    b.i32(0); // no bounty
    b.i32(0).i32(0).f64(0).i32(0).f64(0).i32(0).i32(0).f64(0).i32(0); // no rebuys or add-ons
    b.i32(qint32(i.levels.size()));
    for (const Level& l : i.levels)
        b.i32(l.level).f64(l.smallBlind).f64(l.bigBlind).f64(l.ante).f64(l.seconds);
    b.boolean(false).i32(i.currentScheduleID).boolean(true);
    // The pool figures go out inside the schedules and again below as totals, both times from the
    // same two fields. The currency is fixed at 0 here.
    schedules(b, i.schedules, i.guaranteed, i.pool, 0);
    b.i32(0); // no time bank
    b.money(i.guaranteed).money(i.pool).boolean(i.awardsPool).i32(0);
    entrances(b, i.entrances);
    b.money(0).boolean(false).boolean(false);
    return body(Move::s_t_lobby_viewInfo, b);
}

// Starts a push with the four ids that place it, and returns the builder by value for the caller
// to append to. The caller still has to finish it with body(), using the same id.
inline PayloadBuilder push(qint32 id, const Identity& i)
{
    PayloadBuilder b(id);
    b.i32(i.tournamentID).i32(i.roomTypeID).i32(i.roomID).i32(i.gameTypeID);
    return b;
}

inline QByteArray blindsLevel(const Identity& i, qint32 levelState, qint32 level, double sb, double bb, double ante,
    bool isNext, double nextSb, double nextBb, double nextAnte, double nextMs)
{
    PayloadBuilder b = push(Move::s_pushT_lobby_blindsLevel, i);
    // The parameters run small blind, big blind, ante, but the wire wants the ante first, for the
    // current level and the next alike. The next level's number is worked out as in the running
    // view.
    b.i32(levelState).i32(level).f64(ante).f64(sb).f64(bb).boolean(isNext).i32(level + 1).f64(nextAnte).f64(nextSb)
        .f64(nextBb).f64(nextMs);
    return body(Move::s_pushT_lobby_blindsLevel, b);
}

inline QByteArray breaking(const Identity& i, bool breaks, qint32 state, double nextBreakMs, double lengthMs)
{
    PayloadBuilder b = push(Move::s_pushT_lobby_breaking, i);
    // Next break first, then the length: the reverse of runningView().
    b.boolean(breaks).i32(state).f64(nextBreakMs).f64(lengthMs);
    return body(Move::s_pushT_lobby_breaking, b);
}

// The running lobby's bust-outs; with s_pushT_bustoutSetPlacement, the sit-and-go detail's.
inline QByteArray bustOut(const Identity& i, const QList<QPair<qint32, qint32>>& entryAndPlace,
    qint32 messageID = Move::s_pushT_lobby_bustoutSetPlacement)
{
    // One messageID serves both the builder and body(), so the same layout can go out under either
    // message.
    PayloadBuilder b = push(messageID, i);
    b.i32(qint32(entryAndPlace.size()));
    for (const auto& [entry, place] : entryAndPlace)
        b.i32(entry).i32(place);
    return body(messageID, b);
}

// The running lobby's chips; with s_pushT_chips, the sit-and-go detail's.
inline QByteArray chips(const Identity& i, double largest, double smallest, double average,
    const QList<QPair<qint32, double>>& entryAndChips, qint32 messageID = Move::s_pushT_lobby_chips)
{
    // The three overall figures are the caller's and are not computed from entryAndChips, which
    // need not list every entry.
    PayloadBuilder b = push(messageID, i);
    b.f64(largest).f64(smallest).f64(average).i32(qint32(entryAndChips.size()));
    for (const auto& [entry, c] : entryAndChips)
        b.i32(entry).f64(c);
    return body(messageID, b);
}

// The whole players list: s_pushT_lobby_players (running lobby) or s_pushT_players
// (registering lobby, sit-and-go detail).
inline QByteArray players(qint32 messageID, const Identity& i, const QList<Entry>& list)
{
    // Shares entries() with the views, so a change to an entry's layout there reaches this push
    // too.
    PayloadBuilder b = push(messageID, i);
    entries(b, list);
    return body(messageID, b);
}

// Tables that opened (s_pushT_lobby_tables_add), or the figures of several
// (s_pushT_lobby_tables_update_moreThanOne).
inline QByteArray tablesList(qint32 messageID, const Identity& i, const QList<Table>& list)
{
    // Shares tables() with the running view, in contrast to the single-table tablesUpdate(), which
    // has its own field order.
    PayloadBuilder b = push(messageID, i);
    tables(b, list);
    return body(messageID, b);
}

inline QByteArray prizePool(const Identity& i, double guaranteed, double pool)
{
    PayloadBuilder b = push(Move::s_pushT_lobby_prizePool, i);
    b.money(guaranteed).money(pool);
    return body(Move::s_pushT_lobby_prizePool, b);
}

// The schedule in force from now: its message names no room.
inline QByteArray prizeSchedule(const Identity& i, qint32 scheduleID)
{
    // Built by hand because push() would add the room ids and shift the schedule id.
    return body(Move::s_pushT_lobby_prizeSchedule,
        PayloadBuilder(Move::s_pushT_lobby_prizeSchedule).i32(i.tournamentID).i32(i.gameTypeID).i32(scheduleID));
}

inline QByteArray remaining(const Identity& i, qint32 tablesLeft, qint32 entrants, qint32 entrantsLeft, qint32 entries,
    qint32 entriesLeft)
{
    // Tables come first here, whereas runningView() puts them between the entrants and the
    // entries. All five are integers, so a mix-up would not fail to compile.
    PayloadBuilder b = push(Move::s_pushT_lobby_remainingEntrantsAndTables, i);
    b.i32(tablesLeft).i32(entrants).i32(entrantsLeft).i32(entries).i32(entriesLeft);
    return body(Move::s_pushT_lobby_remainingEntrantsAndTables, b);
}

inline QByteArray tablesUpdate(const Identity& i, const Table& t)
{
    PayloadBuilder b = push(Move::s_pushT_lobby_tables_update, i);
    // Players before the stacks, unlike tables(), so that writer can't be reused here.
    b.i32(t.tableID).i32(t.players).f64(t.largest).f64(t.smallest);
    return body(Move::s_pushT_lobby_tables_update, b);
}

inline QByteArray tablesRemove(const Identity& i, const QList<qint32>& ids)
{
    PayloadBuilder b = push(Move::s_pushT_lobby_tables_remove, i);
    // Ids alone are enough for a removal; an empty list sends just the count 0.
    b.i32(qint32(ids.size()));
    for (qint32 id : ids)
        b.i32(id);
    return body(Move::s_pushT_lobby_tables_remove, b);
}

// The players seated at one table, in a short form: an Entry's placement and stillIn are ignored,
// so setting them has no effect here.
inline QByteArray tableDetail(const Identity& i, qint32 tableID, const QList<Entry>& seated)
{
    PayloadBuilder b = push(Move::s_pushT_lobby_tables_detail, i);
    b.i32(tableID).i32(qint32(seated.size()));
    for (const Entry& e : seated)
        b.i32(e.entryID).i32(e.playerID).str(e.nickname).i32(0).f64(e.chips);
    return body(Move::s_pushT_lobby_tables_detail, b);
}

inline QByteArray paidList(const Identity& i, const QList<Paid>& list)
{
    PayloadBuilder b = push(Move::s_pushT_lobby_PlacementPaidList, i);
    // The currency is fixed at 0, so a Running with another currencyTypeID shows it in its view
    // but not in this push.
    paid(b, list, 0);
    return body(Move::s_pushT_lobby_PlacementPaidList, b);
}

// Two states side by side, both plain integers: the closing one goes first, then the opening one.
// The room ids are left out, so push() doesn't fit.
inline QByteArray closeIf(const Identity& i, qint32 closeState, qint32 openState)
{
    return body(Move::s_t_tournamentLobbyCloseIfThisTournamentState,
        PayloadBuilder(Move::s_t_tournamentLobbyCloseIfThisTournamentState)
            .i32(i.tournamentID).i32(i.gameTypeID).i32(closeState).i32(openState));
}

// Takes a bare tournament id rather than an Identity, because the message carries no other id.
inline QByteArray reentryVisible(qint32 tournamentID, bool visible)
{
    return body(Move::s_t_rentry_button_visible_query,
        PayloadBuilder(Move::s_t_rentry_button_visible_query).i32(tournamentID).boolean(visible));
}

// ----- Registration and the lobby lists -----

struct Registering {
    Identity id;
    // Sent as given and not counted from `players` or the schedules, so the caller keeps them in
    // step.
    qint32 entrants = 0, entries = 0, placementsPaid = 0;
    qint32 minPlayers = 2, maxPlayers = 9, maxPlayersPerTable = 9;
    double startingChips = 1500;
    qint32 startWhenPlayers = 0; // 0: starts at a date
    double startsAt = 0;
    QList<Entry> players;
    double guaranteed = 0, pool = 0;
    qint32 currentScheduleID = 1;
    QList<Schedule> schedules;
    EntryRules rules;
};

// Unregistration until the start, then the re-entry rule and the entries allowed.
inline void entryRules(PayloadBuilder& b, const EntryRules& r)
{
    // Fixed values where infoView() sends its own unregistration settings; the fields after them
    // follow the same order as there.
    b.boolean(true).f64(0).i32(0);
    reentry(b, r.reentries, r.reentryLevel);
    b.i32(r.entriesAllowed);
}

inline QByteArray registeringView(const Registering& r)
{
    PayloadBuilder b(Move::s_t_lobby_viewREGISTERING);
    identity(b, r.id);
    b.i32(r.entrants).i32(r.entries).i32(r.placementsPaid).i32(r.minPlayers).i32(r.maxPlayers).i32(r.maxPlayersPerTable);
    b.f64(r.startingChips);
    // The same tag and value as in infoView(): a positive player count replaces the date.
    if (r.startWhenPlayers > 0)
        b.i32(0).i32(r.startWhenPlayers);
    else
        b.i32(1).f64(r.startsAt);
    b.i32(0).i32(1); // standard end
    b.boolean(false).i32(r.currentScheduleID).boolean(true);
    schedules(b, r.schedules, r.guaranteed, r.pool, 0);
    entries(b, r.players);
    b.money(r.guaranteed).money(r.pool).boolean(true).i32(0).i32(0); // no bounty, chips
    entrances(b, r.rules.entrances);
    entryRules(b, r.rules);
    b.i32(0).i32(0).f64(0).i32(0).f64(0).i32(0).i32(0).f64(0).i32(0);
    b.money(0).boolean(false).boolean(false);
    return body(Move::s_t_lobby_viewREGISTERING, b);
}

// The final state of a tournament: the players with their places and what was paid.
struct Completed {
    Identity id;
    double started = 0, ended = 0;
    qint32 entrants = 0;
    QList<Entry> players;
    double guaranteed = 0, pool = 0;
    QList<Paid> paid;
    qint32 currentScheduleID = 1;
    QList<Schedule> schedules;
};

inline QByteArray completedView(const Completed& c)
{
    PayloadBuilder b(Move::s_t_lobby_viewCOMPLETED);
    identity(b, c.id);
    // The one entrants field goes out twice, so the two numbers can't be made to differ.
    b.f64(c.started).f64(c.ended).i32(c.entrants).i32(c.entrants).i32(c.currentScheduleID).boolean(true);
    schedules(b, c.schedules, c.guaranteed, c.pool, 0);
    entries(b, c.players);
    b.i32(0); // no bounty results
    b.money(c.guaranteed).money(c.pool).boolean(true);
    paid(b, c.paid, 0);
    b.i32(0).money(0).boolean(false).boolean(false);
    return body(Move::s_t_lobby_viewCOMPLETED, b);
}

// One row of the sit-and-go or tournament list.
struct Row {
    Identity id;
    qint32 state = 0;
    qint32 enrolled = 0, entries = 0, maxEntrants = 9, playersPerTable = 9;
    double startsAt = 0;
    QList<Entrance> entrances = QList<Entrance>(1); // a freeroll
    QList<qint32> iconKeys; // the legend's keys
};

// The room comes from the arguments, not from the row's Identity, whose roomTypeID and roomID are
// ignored. This keeps each row in the same room as the list that holds it.
inline void row(PayloadBuilder& b, qint32 roomTypeID, qint32 roomID, const Row& r)
{
    b.i32(r.id.tournamentTypeID).i32(r.id.tournamentID).i32(roomTypeID).i32(roomID).i32(r.id.gameTypeID);
    b.i32(r.state).str(r.id.name).i32(r.enrolled).i32(r.entries).i32(r.maxEntrants).i32(r.playersPerTable);
    entrances(b, r.entrances);
    b.f64(r.startsAt).i32(qint32(r.iconKeys.size()));
    for (qint32 key : r.iconKeys)
        b.i32(key);
    b.i32(0xFFFFFF).money(0).boolean(false);
}

inline QByteArray list(qint32 roomTypeID, qint32 roomID, bool sitnGoes, const QList<Row>& rows)
{
    PayloadBuilder b(Move::s_pushT_List);
    // One flag covers the whole list, so sit-and-goes and other tournaments must go in separate
    // messages.
    b.i32(roomTypeID).i32(roomID).boolean(sitnGoes).i32(qint32(rows.size()));
    for (const Row& r : rows)
        row(b, roomTypeID, roomID, r);
    return body(Move::s_pushT_List, b);
}

// One tournament joins its room's list.
inline QByteArray addition(qint32 roomTypeID, qint32 roomID, bool sitnGo, const Row& r)
{
    PayloadBuilder b(Move::s_pushT_Addition);
    // The flag leads and no room header follows, because the row itself carries the room.
    b.boolean(sitnGo);
    row(b, roomTypeID, roomID, r);
    return body(Move::s_pushT_Addition, b);
}

inline QByteArray stateChange(const Identity& i, qint32 state)
{
    PayloadBuilder b(Move::s_pushT_TournamentState);
    b.i32(i.tournamentID).i32(i.roomTypeID).i32(i.roomID).i32(i.gameTypeID).i32(state);
    return body(Move::s_pushT_TournamentState, b);
}

// The two counts are the caller's figures and are not adjusted for isEnrolled. Of the entry, only
// its ids and nickname are sent.
inline QByteArray enrolled(const Identity& i, qint32 players, qint32 entries, const Entry& e, bool isEnrolled)
{
    PayloadBuilder b(Move::s_pushT_EnrolledUnenrolled);
    b.i32(i.tournamentID).i32(i.roomTypeID).i32(i.roomID).i32(i.gameTypeID).i32(players).i32(entries);
    b.i32(e.entryID).i32(e.playerID).str(e.nickname).i32(0).boolean(isEnrolled);
    return body(Move::s_pushT_EnrolledUnenrolled, b);
}

// Several entries in or out at once, each with whether it is in.
inline QByteArray enrolledMany(const Identity& i, qint32 players, qint32 entries, const QList<QPair<Entry, bool>>& list)
{
    PayloadBuilder b(Move::s_pushT_EnrolledUnenrolled_moreThanOne);
    b.i32(i.tournamentID).i32(i.roomTypeID).i32(i.roomID).i32(i.gameTypeID).i32(players).i32(entries);
    // The count sits between the totals and the entries; the totals are sent once for the whole
    // batch, not per entry.
    b.i32(qint32(list.size()));
    for (const auto& [e, isEnrolled] : list)
        b.i32(e.entryID).i32(e.playerID).str(e.nickname).i32(0).boolean(isEnrolled);
    return body(Move::s_pushT_EnrolledUnenrolled_moreThanOne, b);
}

// An announced tournament: its dates and rules before registration opens.
struct Announced {
    Identity id;
    double opensAt = 0, startsAt = 0;
    qint32 minPlayers = 2, maxPlayers = 9, maxPlayersPerTable = 9;
    double startingChips = 1500;
    double pool = 0;
    QList<Schedule> schedules;
    EntryRules rules;
};

// Has no player or entry list and no guaranteed sum, which goes out as 0 both in the schedules and
// in the totals.
inline QByteArray announcedView(const Announced& a)
{
    PayloadBuilder b(Move::s_t_lobby_viewANNOUNCED);
    identity(b, a.id);
    b.f64(a.opensAt).f64(a.startsAt).f64(0);
    b.i32(a.minPlayers).i32(a.maxPlayers).i32(a.maxPlayersPerTable).f64(a.startingChips);
    // An announced tournament always starts at a date here, so startsAt is written a second time
    // behind the tag 1, with no branch for a player count.
    b.i32(1).f64(a.startsAt).i32(0).i32(1);
    // Schedule 1 is always named as the current one, which matches Schedule's default id; a
    // schedule given another id would not be the one named.
    b.boolean(false).i32(1).boolean(true);
    schedules(b, a.schedules, 0, a.pool, 0);
    b.money(0).money(a.pool).boolean(true).i32(0).i32(0);
    entrances(b, a.rules.entrances);
    entryRules(b, a.rules);
    b.i32(0).i32(0).f64(0).i32(0).f64(0).i32(0).i32(0).f64(0).i32(0);
    b.money(0).boolean(false);
    return body(Move::s_t_lobby_viewANNOUNCED, b);
}

} // namespace felt::test::tourneywire
