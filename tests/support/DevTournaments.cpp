/*
 * Runs the dev server's tournaments from one timer: step() takes each through announced,
 * registering, running and completed, puts a fresh one of the same kind in a finished one's place
 * and later drops the old one. Durations are counted in steps, so stopping the timer freezes them
 * together. handle() answers clients and notes who gets pushes: list viewers for the lists,
 * subscribers and buddies for one tournament. Tournaments are held by value in m_tourneys, so a
 * reference or pointer to one holds only until the list grows or shrinks.
 */
#include "DevTournaments.h"

#include "constants/BreakState.h"
#include "constants/GameConstants.h"
#include "constants/LevelState.h"
#include "constants/Move.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace felt::test {

namespace W = tourneywire;
using G = GameConstants;

namespace {

constexpr qint32 LEVEL_HANDS = 3; // a blind level lasts about this many hands
// Counts of steps are ticks of m_stepMs. At the default pace of 4000 ms between hands a step is
// one second, so this is 20 seconds.
constexpr qint32 MTT_ANNOUNCED_STEPS = 20; // announced, then registration opens
constexpr qint32 MTT_OPEN_STEPS = 90; // registration, then the start
constexpr qint32 MTT_STAGGER_STEPS = 15; // between the multi-table kinds
constexpr qint32 SNG_FIRST_BOT_STEPS = 15; // watched steps before the first scripted player sits down
constexpr qint32 SNG_BOT_STEPS = 6; // then one every so many
constexpr qint32 SNG_LAST_SEAT_STEPS = 60; // the dev account's time to take the last seat
constexpr qint32 RESTART_STEPS = 30;
constexpr qint32 ANNOUNCED_LONG_STEPS = 300; // long enough to look at the announced lobby

// The formats refer to these ids and the icon keys reply in handle() explains them, so a new one
// needs an entry there too.
enum Icon : qint32 { FREEROLL_ICON = 1, TURBO_ICON, REENTRY_ICON, MULTI_ENTRY_ICON, SATELLITE_ICON };

const char* const BOTS[] = { "Marta", "Jonas", "Priya", "Olek", "Sunny", "Tomas", "Ines", "Hugo", "Lena", "Ada",
    "Bram", "Cleo", "Dario", "Edda", "Femi", "Gus", "Hana", "Ivo", "Juno", "Kai" };
// Taken from the array, so names can be added without touching botName().
constexpr int BOT_COUNT = int(sizeof(BOTS) / sizeof(BOTS[0]));

// Views by their kind: registering, running (1 to 3), completed, announced.
int kindOf(qint32 state) { return G::isRUNNINGTournamentState(state) ? G::RUNNING : state; }

// The defaults are one entry a player and no re-entry.
W::EntryRules rules(QList<W::Entrance> entrances, qint32 entriesAllowed = 1, qint32 reentries = 0, qint32 untilLevel = 0)
{
    W::EntryRules r;
    r.entrances = std::move(entrances);
    r.entriesAllowed = entriesAllowed;
    r.reentries = reentries;
    r.reentryLevel = untilLevel;
    return r;
}

// Uses the same kind id as DevTickets, so the ticket a player holds is the one this entrance asks
// for.
W::Entrance seatTicket()
{
    W::Entrance e;
    e.typeID = W::Entrance::SATELLITE;
    e.ticketKind = DevTickets::SUNDAY_SEAT;
    return e;
}

} // namespace

// Wraps round after 20 names: 23 gives the name at index 3. The number must not be negative.
QString DevTournaments::botName(qsizetype n)
{
    return QString::fromLatin1(BOTS[n % BOT_COUNT]);
}

// A format's index here is its kind, which addTourney() and a tournament's kind field use. The
// order also counts: each multi-table format opens later for every multi-table one before it.
const QList<DevTournaments::Format>& DevTournaments::formats()
{
    // Made once and never changed, so references to a format stay good. QList<W::Entrance>(1) is a
    // list holding one default entrance, not an empty list, and the %1 in a name becomes the
    // tournament's id.
    static const QList<Format> all = {
        { "Turbo Six #%1", "Six players, fast blinds, two paid.", G::T_TYPE____SNG__STANDARD, true, 6, 6, 1500,
            rules(QList<W::Entrance>(1)), { 65, 35 }, 0, { FREEROLL_ICON, TURBO_ICON } },
        { "Sunday Seat Satellite #%1", "Six players; the first two win a seat in the Sunday final.",
            G::T_TYPE____SNG__STANDARD, true, 6, 6, 1500, rules(QList<W::Entrance>(1)), {}, 2,
            { FREEROLL_ICON, SATELLITE_ICON } },
        { "Evening Freeroll #%1", "Eighteen players on three tables; two paid, three from ten entries.",
            G::T_TYPE____MTT__STANDARD, false, 18, 6, 1500, rules(QList<W::Entrance>(1)), { 65, 35 }, 0, { FREEROLL_ICON },
            10, { 50, 30, 20 }, 0, 4 },
        { "Re-entry Rumble #%1", "Short stacks; bust out and re-enter twice, or enter late, until level 6.",
            G::T_TYPE____MTT__REENTRY, false, 12, 6, 600, rules(QList<W::Entrance>(1), 1, 2, 6), { 60, 40 }, 0,
            { FREEROLL_ICON, REENTRY_ICON }, 13, { 50, 30, 20 }, 3 },
        { "Triple Entry #%1", "Up to three entries a player, each at its own table.", G::T_TYPE____MTT__MULTIENTRY, false,
            18, 6, 1500, rules(QList<W::Entrance>(1), 3), { 50, 30, 20 }, 0, { FREEROLL_ICON, MULTI_ENTRY_ICON } },
        { "Sunday Final #%1", "Entry with a Sunday Seat ticket; the winner's seat for next week too.",
            G::T_TYPE____MTT__STANDARD, false, 12, 6, 3000, rules({ seatTicket() }), { 70, 30 }, 1, { SATELLITE_ICON },
            0, {}, 0, 0, ANNOUNCED_LONG_STEPS },
    };
    return all;
}

DevTournaments::DevTournaments(const DevAccount& account, const DevPacing& pacing, std::function<QString()> addressKey,
    Send send, Accounts accounts, QObject* parent)
    : QObject(parent)
    , m_account(account)
    , m_pacing(pacing)
    // A step is a quarter of the pause between two hands: a second, or a twentieth of it at the quick pace.
    , m_stepMs(std::max(10, pacing.nextHandMs / 4))
    , m_addressKey(std::move(addressKey))
    , m_send(std::move(send))
    , m_accounts(std::move(accounts))
{
    // A hand: a dozen steps of the deal and about as many moves, then the pause.
    const double handMs = 12.0 * pacing.dealMs + 12.0 * pacing.actMs + pacing.nextHandMs;
    // At the default pace a hand is 8400 + 10800 + 4000 = 23200 ms, so three hands over steps of
    // 1000 ms give 69.6, rounded to 70 steps a level. The floor of 4 keeps a very quick pace from
    // changing levels at nearly every step.
    m_levelSteps = std::max(4, int(std::lround(LEVEL_HANDS * handMs / m_stepMs)));
    for (int kind = 0; kind < formats().size(); ++kind)
        addTourney(kind);
    m_timer.setInterval(m_stepMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { step(); });
    m_timer.start();
}

// Stopping the clock freezes registration, levels and breaks, but client requests are still
// answered. The tables are held as well because they deal from timers of their own. On release the
// clock starts with a full interval.
void DevTournaments::setHeld(bool held)
{
    m_held = held;
    if (held)
        m_timer.stop();
    else
        m_timer.start();
    for (const Tourney& t : std::as_const(m_tourneys))
        for (const QPointer<DevTable>& table : t.tables)
            if (table)
                table->setHeld(held);
}

DevTournaments::~DevTournaments()
{
    // The tables send through the server, which goes after this.
    for (Tourney& t : m_tourneys)
        for (const QPointer<DevTable>& table : std::as_const(t.tables))
            delete table.data();
}

// Prefers the tickets shared across the servers and falls back to its own when there is no such
// function or it gives null.
DevTickets& DevTournaments::tickets()
{
    DevTickets* shared = m_accounts.tickets ? m_accounts.tickets() : nullptr;
    return shared ? *shared : m_ownTickets;
}

// The pointer goes into m_tourneys, so it must not be kept across addTourney() or removeTourney().
DevTournaments::Tourney* DevTournaments::find(qint32 tournamentID)
{
    for (Tourney& t : m_tourneys)
        if (t.id.tournamentID == tournamentID)
            return &t;
    return nullptr;
}

// Both ids have to match, and an unknown or deleted table gives null.
DevTable* DevTournaments::table(qint32 gameTypeID, qint32 tournamentID, qint32 tableID) const
{
    for (const Tourney& t : m_tourneys)
        if (t.id.tournamentID == tournamentID && t.id.gameTypeID == gameTypeID)
            return t.tables.value(tableID).data();
    return nullptr;
}

// Only appends the tournament; telling the list viewers is left to addListed().
void DevTournaments::addTourney(int kind)
{
    const Format& f = formats()[kind];
    Tourney t;
    t.kind = kind;
    t.sitnGo = f.sitnGo;
    t.id.tournamentID = m_nextTournamentID++;
    t.id.tournamentTypeID = f.tournamentTypeID;
    t.id.gameTypeID = f.sitnGo ? G::SIT_N_GO_HOLDEM_NO_LIMIT : G::TOURNAMENT_HOLDEM_NO_LIMIT;
    t.id.name = QString::fromUtf8(f.name).arg(t.id.tournamentID);
    t.id.description = QString::fromUtf8(f.description);
    // A sit-and-go opens for registration at once; a multi-table tournament is announced first.
    t.state = f.sitnGo ? G::REGISTERING : G::ANNOUNCED;
    // Counts the multi-table formats before this one, for the stagger below.
    int mtts = 0;
    for (int k = 0; k < kind; ++k)
        mtts += !formats()[k].sitnGo;
    // Counted from the current step, so a replacement gets the same lead as the first. The
    // freeroll, with no multi-table format before it, opens after 20 steps and starts after 110;
    // the re-entry one, with one before it, after 35 and 125.
    t.opensAtStep = f.sitnGo ? 0
                             : qint32(m_step) + (f.announcedSteps > 0 ? f.announcedSteps : MTT_ANNOUNCED_STEPS)
            + mtts * MTT_STAGGER_STEPS;
    t.startsAtStep = f.sitnGo ? 0 : t.opensAtStep + MTT_OPEN_STEPS;
    m_tourneys.append(t);
}

// ----- Messages -----

bool DevTournaments::handle(int c, qint32 id, WireReader& in, qint32 player)
{
    // These three get the request first. One they decline has to arrive below with its reader
    // still at the start, because each case reads from the first field.
    if (entryRequest(c, id, in, player) || playRequest(c, id, in, player) || ticketRequest(c, id, in, player))
        return true;
    switch (id) {
    case Move::c_updateViewSubscription_SitnGoes:
    case Move::c_updateViewSubscription_Tournaments: {
        in.readInt(); // player id
        in.readInt(); // room type: the public lobby is the only room here
        in.readInt();
        // A new connection starts with both flags false: first is for the sit-and-goes, second for
        // the tournaments.
        auto& viewer = m_listViewers[c];
        (id == Move::c_updateViewSubscription_SitnGoes ? viewer.first : viewer.second) = true;
        // Sends every list the connection has asked for so far, so the second subscription sends
        // the first list again.
        sendLists(c);
        return true;
    }
    case Move::c_t_lobby_tournamentIconKeys: {
        const auto key = [](qint32 id, const char* name, const char* description) {
            return W::IconKey { id, QString::fromUtf8(name), QString::fromUtf8(description), {}, {} };
        };
        m_send(c, W::iconKeys({ key(FREEROLL_ICON, "Freeroll", "Free to enter; the prizes are real."),
                      key(TURBO_ICON, "Turbo", "Short blind levels: a quick game."),
                      key(REENTRY_ICON, "Re-entry", "Busted early? Enter again while re-entry is open."),
                      key(MULTI_ENTRY_ICON, "Multi-entry", "Hold several entries, each at its own table."),
                      key(SATELLITE_ICON, "Satellite", "Wins or takes tickets to another tournament.") }));
        return true;
    }
    case Move::c_t_lobby_viewLobby: {
        in.readInt();
        const qint32 tournamentID = in.readInt();
        const qint32 asked = in.readInt();
        Tourney* t = find(tournamentID);
        if (!t) {
            m_send(c, PayloadBuilder(Move::s_t_lobby_viewLobby_tourneyNotFound).i32(tournamentID).i32(asked).payload());
            return true;
        }
        // A screen of another state than the tournament's is handed over to the right one.
        if (kindOf(asked) != kindOf(t->state)) {
            // States 1 to 3 count as one here, so a running screen isn't closed when re-entry
            // ends, but a registering screen is once play has begun.
            m_send(c, W::closeIf(t->id, asked, t->state));
            return true;
        }
        // The screen subscribes once it has applied this view; what moves before
        // its subscription comes in (a table opened, a bust-out) would never reach
        // it, so its pushes start from the view.
        if (sendView(c, *t))
            t->subscribers.insert(c);
        return true;
    }
    case Move::c_t_lobby_viewInfo: {
        in.readInt();
        if (Tourney* t = find(in.readInt())) {
            const Format& f = format(*t);
            W::Info info;
            info.id = t->id;
            info.maxPlayers = f.maxEntries;
            info.maxPlayersPerTable = f.seats;
            info.startingChips = f.startingChips;
            // A sit-and-go starts when it is full; 0 stands for a multi-table tournament, which
            // starts by the clock.
            info.startWhenPlayers = t->sitnGo ? f.maxEntries : 0;
            info.startsAt = startsAt(*t);
            info.entriesAllowed = f.rules.entriesAllowed;
            info.entrances = f.rules.entrances;
            info.reentries = f.rules.reentries;
            info.reentryLevel = f.rules.reentryLevel;
            // Twelve levels for the screen to list, the big blind twice the small as levelUp()
            // sets it. The length is in seconds: 70 steps of 1000 ms give 70.
            for (qint32 l = 1; l <= 12; ++l)
                info.levels.append({ l, smallBlind(l), 2 * smallBlind(l), 0, double(m_levelSteps * m_stepMs) / 1000 });
            info.schedules = schedules(*t);
            info.currentScheduleID = scheduleID(*t);
            info.pool = pool(*t);
            m_send(c, W::infoView(info));
            // The settings screen subscribes after this view, as a lobby does after its own.
            t->subscribers.insert(c);
        }
        return true;
    }
    case Move::c_t_lobby_viewLobby_createSubscription:
    case Move::c_t_lobby_viewLobby_closeSubscription: {
        in.readInt();
        if (Tourney* t = find(in.readInt())) {
            // The connection may already be in the set from the view itself; inserting it again
            // changes nothing.
            if (id == Move::c_t_lobby_viewLobby_createSubscription)
                t->subscribers.insert(c);
            else
                t->subscribers.remove(c);
        }
        return true;
    }
    case Move::c_t_lobby_viewSitnGoGridBuddy:
    case Move::c_t_lobby_viewMTTGridBuddy: {
        // The long-press dialogs of the lobby rows.
        in.readInt();
        Tourney* t = find(in.readInt());
        if (!t)
            return true;
        if (id == Move::c_t_lobby_viewSitnGoGridBuddy) {
            // The detail stays live from now; it sends nothing when it closes.
            t->buddies.insert(c);
            PayloadBuilder b(Move::s_t_lobby_viewSitnGoGridBuddy);
            b.i32(t->id.tournamentID).i32(t->id.roomTypeID).i32(t->id.roomID).i32(t->id.gameTypeID);
            W::entries(b, entries(*t));
            m_send(c, W::body(Move::s_t_lobby_viewSitnGoGridBuddy, b));
        } else {
            // This dialog gets one reply and no pushes, so unlike the sit-and-go's its connection
            // isn't kept.
            PayloadBuilder b(Move::s_t_lobby_viewMTTGridBuddy);
            b.i32(t->id.tournamentTypeID).i32(t->id.tournamentID).i32(t->id.roomTypeID).i32(t->id.roomID).i32(t->id.gameTypeID);
            b.i32(t->state).f64(startsAt(*t));
            b.f64(at(t->opensAtStep)).i32(entrants(*t, false)).i32(qint32(t->entries.size()));
            b.str(t->id.name).str(t->id.description);
            m_send(c, W::body(Move::s_t_lobby_viewMTTGridBuddy, b));
        }
        return true;
    }
    case Move::c_t_lobby_closeMTTGridBuddy:
        return true; // nothing is pushed to the dialog here
    case Move::c_t_lobby_viewTableGridDetail: {
        in.readInt();
        Tourney* t = find(in.readInt());
        const qint32 tableID = in.readInt();
        if (!t)
            return true;
        // Built from the entries and not from the table, so a table id nobody sits at gives an
        // empty list.
        QList<W::Entry> seated;
        for (const Entry& e : std::as_const(t->entries))
            if (e.stillIn && e.tableID == tableID)
                seated.append({ e.entryID, e.playerID, e.nickname, 0, e.chips, true });
        m_send(c, W::tableDetail(t->id, tableID, seated));
        return true;
    }
    default:
        return false;
    }
}

// Forgets the connection, not the player: his entries stay, and detach() leaves his seat at the
// table to be folded for.
void DevTournaments::disconnected(int c)
{
    m_listViewers.remove(c);
    for (Tourney& t : m_tourneys) {
        t.subscribers.remove(c);
        t.buddies.remove(c);
        for (const QPointer<DevTable>& table : std::as_const(t.tables))
            if (table)
                table->detach(c);
    }
}

W::Row DevTournaments::row(const Tourney& t) const
{
    const Format& f = format(t);
    W::Row r;
    r.id = t.id;
    r.state = t.state;
    // Counts every entry, so a player with three entries counts three times here.
    r.entries = qint32(t.entries.size());
    r.enrolled = entrants(t, false);
    r.maxEntrants = f.maxEntries;
    r.playersPerTable = f.seats;
    // A sit-and-go has no start time to show, since it waits until it is full.
    r.startsAt = t.sitnGo ? 0 : startsAt(t);
    r.entrances = f.rules.entrances;
    r.iconKeys = f.iconKeys;
    return r;
}

void DevTournaments::sendLists(int c)
{
    // An unknown connection gives two false flags and is sent nothing.
    const auto viewer = m_listViewers.value(c);
    for (bool sitnGo : { true, false }) {
        if (sitnGo ? !viewer.first : !viewer.second)
            continue;
        QList<W::Row> rows;
        for (const Tourney& t : std::as_const(m_tourneys))
            if (t.sitnGo == sitnGo)
                rows.append(row(t));
        m_send(c, W::list(1, -1, sitnGo, rows));
    }
}

// Appending can move the whole list, so a caller's Tourney reference is no longer good after this
// call. Unlike toLists(), it tells only the viewers of the list the new tournament belongs to.
void DevTournaments::addListed(int kind)
{
    addTourney(kind);
    const Tourney& t = m_tourneys.last();
    const QByteArray added = W::addition(t.id.roomTypeID, t.id.roomID, t.sitnGo, row(t));
    for (auto it = m_listViewers.cbegin(); it != m_listViewers.cend(); ++it)
        if (t.sitnGo ? it->first : it->second)
            m_send(it.key(), added);
}

// Goes to every list viewer, whichever of the two lists he asked for.
void DevTournaments::toLists(const QByteArray& payload)
{
    for (auto it = m_listViewers.cbegin(); it != m_listViewers.cend(); ++it)
        m_send(it.key(), payload);
}

void DevTournaments::toSubscribers(const Tourney& t, const QByteArray& payload)
{
    for (int c : t.subscribers)
        m_send(c, payload);
}

void DevTournaments::toBuddies(const Tourney& t, const QByteArray& payload)
{
    for (int c : t.buddies)
        m_send(c, payload);
}

// Returns the number of tables told, not of tournaments. A length of zero or less takes the
// default of adMs().
int DevTournaments::showAds(int ms)
{
    int shown = 0;
    for (const Tourney& t : std::as_const(m_tourneys)) {
        if (!G::isRUNNINGTournamentState(t.state))
            continue;
        for (auto it = t.tables.cbegin(); it != t.tables.cend(); ++it) {
            // Tables with only scripted players left are passed over, as nobody there would see
            // the ad.
            const bool person = std::any_of(t.entries.cbegin(), t.entries.cend(),
                [&](const Entry& e) { return e.stillIn && e.tableID == it.key() && !isBot(e.playerID); });
            if (it.value() && person) {
                it.value()->adBeforeNextHand(ms > 0 ? ms : adMs());
                ++shown;
            }
        }
    }
    return shown;
}

// Tries each tournament once and counts those where the other overload reports a late entry.
int DevTournaments::enterLate()
{
    int took = 0;
    for (qsizetype i = 0; i < m_tourneys.size(); ++i)
        took += enterLate(m_tourneys[i]) ? 1 : 0;
    return took;
}

// A player may be connected more than once and each connection gets the message. Scripted players
// have none.
void DevTournaments::toPlayer(qint32 playerID, const QByteArray& payload)
{
    if (!m_accounts.connectionsOf || isBot(playerID))
        return;
    for (int c : m_accounts.connectionsOf(playerID))
        m_send(c, payload);
}

// ----- The clock -----

void DevTournaments::step()
{
    // Goes up before the loop, so the due tests below compare with the step now running.
    ++m_step;
    // A loop by index: a finished tournament adds a fresh one while this runs.
    for (qsizetype i = 0; i < m_tourneys.size(); ++i) {
        Tourney& t = m_tourneys[i];
        // One branch a step: a tournament that opens now gets its first registration step at the
        // next tick. doneSteps is zeroed because the scripted players' arrivals are timed from the
        // opening.
        if (t.state == G::ANNOUNCED && m_step >= t.opensAtStep) {
            t.state = G::REGISTERING;
            t.doneSteps = 0;
            toLists(W::stateChange(t.id, t.state));
            toSubscribers(t, W::closeIf(t.id, G::ANNOUNCED, G::REGISTERING));
        } else if (t.state == G::REGISTERING) {
            stepRegistering(t);
        } else if (G::isRUNNINGTournamentState(t.state)) {
            stepRunning(t);
        } else if (t.state == G::COMPLETED && ++t.doneSteps == RESTART_STEPS) {
            // The equality test makes this happen at a single step, however long the finished one
            // stays listed. It is also the last use of t in this pass, which matters because the
            // append may move the list.
            addListed(t.kind); // replaced once
        }
    }
    // A while after its end, a finished tournament leaves the lists.
    for (qsizetype i = m_tourneys.size() - 1; i >= 0; --i)
        if (m_tourneys[i].state == G::COMPLETED && m_tourneys[i].doneSteps >= LISTED_AFTER_END_STEPS)
            removeTourney(i);
}

// The caller walks the list from the back, so taking one out doesn't shift those still to be
// visited. A replacement has to be added before this, or the kind would be gone from the lists.
void DevTournaments::removeTourney(qsizetype i)
{
    // Taken out as a value, since its ids are still needed for the message.
    const Tourney gone = m_tourneys.takeAt(i);
    toLists(PayloadBuilder(Move::s_pushT_Remove).i32(gone.id.roomTypeID).i32(gone.id.roomID).i32(gone.id.gameTypeID)
                .i32(gone.id.tournamentID).payload());
}

// The name follows from the tournament's id plus the scripted entries so far, so up to 20 of them
// in a row get different names.
void DevTournaments::addScripted(Tourney& t)
{
    qint32 bots = 0;
    for (const Entry& e : std::as_const(t.entries))
        bots += isBot(e.playerID) ? 1 : 0;
    enrol(t, BOT_IDS + m_nextEntryID, botName(t.id.tournamentID + bots));
}

// Returns how many tournaments it filled; those already full or not registering are passed over.
int DevTournaments::fillUp()
{
    int filled = 0;
    for (qsizetype i = 0; i < m_tourneys.size(); ++i) {
        Tourney& t = m_tourneys[i];
        if (t.state != G::REGISTERING || t.entries.size() >= format(t).maxEntries)
            continue;
        ++filled;
        while (t.state == G::REGISTERING && t.entries.size() < format(t).maxEntries)
            addScripted(t);
        // A full sit-and-go would otherwise stay put while nobody watches it, because
        // stepRegistering() returns early then. A multi-table one still waits for its start step.
        if (t.sitnGo)
            start(t);
    }
    return filled;
}

// Ignores startsAtStep and leaves the sit-and-goes alone, which fillUp() starts.
int DevTournaments::startNow()
{
    int started = 0;
    for (qsizetype i = 0; i < m_tourneys.size(); ++i) {
        Tourney& t = m_tourneys[i];
        if (t.sitnGo || t.state != G::REGISTERING)
            continue;
        // Tops up to two entries, so that there is someone to play against even when registration
        // has only just opened.
        while (t.entries.size() < 2)
            addScripted(t);
        start(t);
        ++started;
    }
    return started;
}

// Returns the number of running tournaments moved on.
int DevTournaments::nextLevel()
{
    int moved = 0;
    for (Tourney& t : m_tourneys) {
        if (!G::isRUNNINGTournamentState(t.state))
            continue;
        ++moved;
        if (t.breakLeft > 0) {
            // A break ends first; the level after it starts as a break's end starts one.
            t.breakLeft = 0;
            // Set before levelUp(), which would see the used-up count and begin another break at
            // once.
            t.nextBreakLeft = m_levelSteps * LEVELS_BETWEEN_BREAKS;
            setBreak(t, false);
        }
        levelUp(t);
    }
    return moved;
}

// Clears the finished tournaments ahead of the clock and returns how many went.
int DevTournaments::tidy()
{
    int removed = 0;
    for (qsizetype i = m_tourneys.size() - 1; i >= 0; --i) {
        if (m_tourneys[i].state != G::COMPLETED)
            continue;
        // Copied, because addListed() below may move the list.
        const int kind = m_tourneys[i].kind;
        // Its fresh one of the kind comes first, if it hasn't yet.
        if (m_tourneys[i].doneSteps < RESTART_STEPS) {
            // Marks the replacement as done, the same count at which step() makes it. The fresh
            // one goes to the end of the list, so index i still means the finished one.
            m_tourneys[i].doneSteps = RESTART_STEPS;
            addListed(kind);
        }
        removeTourney(i);
        ++removed;
    }
    return removed;
}

void DevTournaments::stepRegistering(Tourney& t)
{
    const Format& f = format(t);
    qint32 bots = 0, people = 0;
    for (const Entry& e : std::as_const(t.entries))
        (isBot(e.playerID) ? bots : people) += 1;
    const qint32 n = qint32(t.entries.size());
    const auto addBot = [&] {
        enrol(t, BOT_IDS + m_nextEntryID, botName(t.id.tournamentID + bots));
    };
    if (t.sitnGo) {
        // The sit-and-go waits while nobody looks at it: its lobby open (the
        // subscription its screen makes) or a person registered. The lists'
        // subscriptions don't count: the client makes them on connecting,
        // whatever screen shows. Then scripted players sit down one by one,
        // the last seat kept for the dev account a good while.
        const bool watched = !t.subscribers.isEmpty();
        // doneSteps doesn't grow while nobody is there, so the waiting times below count watched
        // steps only.
        if (!watched && people == 0)
            return;
        ++t.doneSteps;
        // Seats left for scripted players with one kept back. An empty table of six has five.
        const qint32 open = f.maxEntries - 1 - bots - people;
        // Scripted players come every 2 steps once a person has registered, else every 6. With
        // nobody registered they sit down at steps 15, 21, 27, 33 and 39; the last seat is then
        // kept until step 15 + 4 * 6 + 60 = 99. With a person in, it goes at the next step.
        const qint32 every = people > 0 ? 2 : SNG_BOT_STEPS;
        if (open > 0 && t.doneSteps >= SNG_FIRST_BOT_STEPS && (t.doneSteps - SNG_FIRST_BOT_STEPS) % every == 0)
            addBot();
        else if (open == 0 && n < f.maxEntries
            && (people > 0 || t.doneSteps >= SNG_FIRST_BOT_STEPS + (f.maxEntries - 2) * SNG_BOT_STEPS + SNG_LAST_SEAT_STEPS))
            addBot();
        // Reads the size again, as n was taken before a scripted player may have joined.
        if (qint32(t.entries.size()) >= f.maxEntries)
            start(t);
        return;
    }
    // A multi-table tournament fills over its registration, leaving room for the dev account's entries.
    ++t.doneSteps;
    // Leaves as many places as one player may have entries: 18 - 3 = 15 scripted players in the
    // triple entry tournament.
    const qint32 botsWanted = f.maxEntries - f.rules.entriesAllowed;
    // Spreads them so that they are in before the start: 17 wanted gives 90 / 19 = 4, so one every
    // 4 steps and the last at step 68. The floor of 1 keeps the remainder below from dividing by
    // zero.
    const qint32 every = std::max(1, MTT_OPEN_STEPS / (botsWanted + 2));
    if (t.doneSteps % every == 0 && bots < botsWanted && n < f.maxEntries)
        addBot();
    // Starts on time, however many entries there are.
    if (m_step >= t.startsAtStep)
        start(t);
}

// Sends the level and the break state together, so an open lobby sets both countdowns again from
// the same moment.
void DevTournaments::pushSummary(Tourney& t)
{
    const W::Running r = running(t);
    toSubscribers(t, W::blindsLevel(t.id, r.levelState, r.level, r.smallBlind, r.bigBlind, r.ante, true,
                         r.nextSmallBlind, r.nextBigBlind, r.nextAnte, r.nextLevelMs));
    toSubscribers(t, W::breaking(t.id, true, r.breakState, r.nextBreakMs, r.breakLengthMs));
}

void DevTournaments::stepRunning(Tourney& t)
{
    ++t.doneSteps;
    // A break stops the level's countdown too. The level that began with the break therefore has
    // its full length left when play goes on.
    if (t.breakLeft > 0) {
        if (--t.breakLeft == 0) {
            t.nextBreakLeft = m_levelSteps * LEVELS_BETWEEN_BREAKS;
            setBreak(t, false);
            pushSummary(t);
        }
        return; // no hands on a break
    }
    // Falls by one a step of play, but is looked at only in levelUp(), so a break begins with a
    // new level and never in the middle of one.
    --t.nextBreakLeft;
    // The scripted late entries come together, before the first hand is over.
    if (t.doneSteps == 1)
        for (qint32 i = 0; i < format(t).lateEntrants; ++i)
            enterLate(t);
    if (--t.levelLeft > 0)
        return;
    levelUp(t);
}

// Called by the clock when a level runs out and by nextLevel() at once, so everything a new level
// brings belongs here.
void DevTournaments::levelUp(Tourney& t)
{
    ++t.level;
    t.levelLeft = m_levelSteps;
    const qint64 sb = qint64(smallBlind(t.level));
    // The tables take the new blinds from their next hand; a hand being played keeps its own.
    for (const QPointer<DevTable>& table : std::as_const(t.tables))
        if (table)
            table->setBlinds(sb, 2 * sb);
    const Format& f = format(t);
    // The re-entries close with their last level.
    if (t.state == G::RUNNING_REENTRY_OPEN && t.level > f.rules.reentryLevel) {
        // With re-entry allowed until level 6 this happens on reaching level 7. The new state
        // still counts as running, so the clock treats the tournament as before.
        t.state = G::RUNNING;
        toLists(W::stateChange(t.id, t.state));
        // A set, so a person with several entries is told once.
        QSet<qint32> people;
        for (const Entry& e : std::as_const(t.entries))
            if (!isBot(e.playerID))
                people.insert(e.playerID);
        for (qint32 player : std::as_const(people))
            toPlayer(player, W::reentryVisible(t.id.tournamentID, false));
    }
    // Comes after the level and the blinds have moved, so play resumes after the break at the new
    // level.
    if (t.nextBreakLeft <= 0) {
        t.breakLeft = BREAK_STEPS;
        setBreak(t, true);
    }
    // Last, so the pushed figures already include the new level and a break that has just begun.
    pushSummary(t);
}

} // namespace felt::test
