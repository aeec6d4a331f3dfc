#include "DevTournaments.h"

#include "constants/BreakState.h"
#include "constants/GameConstants.h"
#include "constants/LevelState.h"
#include "constants/Move.h"

#include <QDateTime>

#include <algorithm>

namespace felt::test {

namespace W = tourneywire;
using G = GameConstants;

namespace {

constexpr qint32 SNG_SEATS = 6;
constexpr qint32 MTT_ENTRANTS = 18;
constexpr qint32 MTT_SEATS = 6;
constexpr qint32 SNG_LEVEL_STEPS = 20;
constexpr qint32 MTT_LEVEL_STEPS = 30;
constexpr qint32 LEVELS_BETWEEN_BREAKS = 3;
constexpr qint32 BREAK_STEPS = 10;
constexpr qint32 HAND_STEPS = 3;
constexpr qint32 MTT_ANNOUNCED_STEPS = 20; // announced, then registration opens
constexpr qint32 MTT_OPEN_STEPS = 90; // registration, then the start
constexpr qint32 SNG_LAST_SEAT_STEPS = 45; // the dev account's time to take the last seat
constexpr qint32 RESTART_STEPS = 30;
constexpr double STARTING_CHIPS = 1500;

const char* const BOTS[] = { "Marta", "Jonas", "Priya", "Olek", "Sunny", "Tomas", "Ines", "Hugo", "Lena", "Ada",
    "Bram", "Cleo", "Dario", "Edda", "Femi", "Gus", "Hana", "Ivo", "Juno", "Kai" };
constexpr int BOT_COUNT = int(sizeof(BOTS) / sizeof(BOTS[0]));

double now() { return double(QDateTime::currentMSecsSinceEpoch()); }

// Views by their kind: registering, running (1 to 3), completed, announced.
int kindOf(qint32 state) { return G::isRUNNINGTournamentState(state) ? G::RUNNING : state; }

} // namespace

DevTournaments::DevTournaments(const DevAccount& account, const DevPacing& pacing, std::function<QString()> addressKey,
    Send send, QObject* parent)
    : QObject(parent)
    , m_account(account)
    // A step is a quarter of the pause between two hands: a second, or a twentieth of it at the quick pace.
    , m_stepMs(std::max(10, pacing.nextHandMs / 4))
    , m_addressKey(std::move(addressKey))
    , m_send(std::move(send))
{
    addTourney(true);
    addTourney(false);
    m_timer.setInterval(m_stepMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { step(); });
    m_timer.start();
}

DevTournaments::Tourney* DevTournaments::find(qint32 tournamentID)
{
    for (Tourney& t : m_tourneys)
        if (t.id.tournamentID == tournamentID)
            return &t;
    return nullptr;
}

void DevTournaments::addTourney(bool sitnGo)
{
    Tourney t;
    t.sitnGo = sitnGo;
    t.id.tournamentID = m_nextTournamentID++;
    t.id.tournamentTypeID = sitnGo ? G::T_TYPE____SNG__STANDARD : G::T_TYPE____MTT__STANDARD;
    t.id.gameTypeID = sitnGo ? G::SIT_N_GO_HOLDEM_NO_LIMIT : G::TOURNAMENT_HOLDEM_NO_LIMIT;
    t.id.name = sitnGo ? QStringLiteral("Turbo Six #%1").arg(t.id.tournamentID)
                       : QStringLiteral("Evening Freeroll #%1").arg(t.id.tournamentID);
    t.id.description = sitnGo ? QStringLiteral("Six players, fast blinds, two paid.")
                              : QStringLiteral("Eighteen players on three tables, three paid.");
    // A sit-and-go opens for registration at once; a multi-table tournament is announced first.
    t.state = sitnGo ? G::REGISTERING : G::ANNOUNCED;
    t.maxEntrants = sitnGo ? SNG_SEATS : MTT_ENTRANTS;
    t.seats = sitnGo ? SNG_SEATS : MTT_SEATS;
    t.opensAtStep = sitnGo ? 0 : qint32(m_step) + MTT_ANNOUNCED_STEPS;
    t.startsAtStep = sitnGo ? 0 : t.opensAtStep + MTT_OPEN_STEPS;
    m_tourneys.append(t);
}

// ----- Messages -----

bool DevTournaments::handle(int c, qint32 id, WireReader& in, qint32 player)
{
    switch (id) {
    case Move::c_updateViewSubscription_SitnGoes:
    case Move::c_updateViewSubscription_Tournaments: {
        in.readInt(); // player id
        in.readInt(); // room type: the public lobby is the only room here
        in.readInt();
        auto& viewer = m_listViewers[c];
        (id == Move::c_updateViewSubscription_SitnGoes ? viewer.first : viewer.second) = true;
        sendLists(c);
        return true;
    }
    case Move::c_t_lobby_viewLobby: {
        in.readInt();
        Tourney* t = find(in.readInt());
        const qint32 asked = in.readInt();
        if (!t) {
            m_send(c, PayloadBuilder(Move::s_t_lobby_viewLobby_tourneyNotFound).i32(-1).i32(asked).payload());
            return true;
        }
        // A screen of another state than the tournament's is handed over to the right one.
        if (kindOf(asked) != kindOf(t->state))
            m_send(c, W::closeIf(t->id, asked, t->state));
        else
            sendView(c, *t);
        return true;
    }
    case Move::c_t_lobby_viewInfo: {
        in.readInt();
        if (Tourney* t = find(in.readInt())) {
            W::Info info;
            info.id = t->id;
            info.maxPlayers = t->maxEntrants;
            info.maxPlayersPerTable = t->seats;
            info.startingChips = STARTING_CHIPS;
            info.startWhenPlayers = t->sitnGo ? SNG_SEATS : 0;
            info.startsAt = now() + double(std::max(0, t->startsAtStep - qint32(m_step))) * m_stepMs;
            for (qint32 l = 1; l <= 12; ++l)
                info.levels.append({ l, smallBlind(l), 2 * smallBlind(l), l >= 4 ? smallBlind(l) / 5 : 0,
                    double((t->sitnGo ? SNG_LEVEL_STEPS : MTT_LEVEL_STEPS) * m_stepMs) / 1000 });
            info.schedules = { schedule(*t) };
            info.guaranteed = 0;
            info.pool = 100.0 * t->maxEntrants;
            m_send(c, W::infoView(info));
        }
        return true;
    }
    case Move::c_t_lobby_viewLobby_createSubscription:
    case Move::c_t_lobby_viewLobby_closeSubscription: {
        in.readInt();
        if (Tourney* t = find(in.readInt())) {
            if (id == Move::c_t_lobby_viewLobby_createSubscription)
                t->subscribers.insert(c);
            else
                t->subscribers.remove(c);
        }
        return true;
    }
    case Move::c_t_register_query:
    case Move::c_t_unregister_query: {
        in.readInt();
        Tourney* t = find(in.readInt());
        if (!t || player == 0 || t->state != G::REGISTERING)
            return true;
        m_send(c, W::registrationQuery(id == Move::c_t_register_query ? Move::s_t_register_query : Move::s_t_unregister_query,
                      t->id, joined(*t, player) ? 1 : 0));
        return true;
    }
    case Move::c_t_register:
    case Move::c_t_unregister: {
        in.readInt();
        Tourney* t = find(in.readInt());
        if (!t || player == 0 || t->state != G::REGISTERING)
            return true;
        const bool reg = id == Move::c_t_register;
        if (reg && !joined(*t, player) && t->players.size() < t->maxEntrants) {
            enrol(*t, player, nicknameOf(player));
            m_send(c, W::registrationSuccess(Move::s_t_registerMessage_success, t->id, 1));
        } else if (!reg && joined(*t, player)) {
            unenrol(*t, player);
            m_send(c, W::registrationSuccess(Move::s_t_unregisterMessage_success, t->id, 0));
        }
        if (t->sitnGo && t->players.size() == t->maxEntrants)
            start(*t);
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
            PayloadBuilder b(Move::s_t_lobby_viewSitnGoGridBuddy);
            b.i32(t->id.tournamentID).i32(t->id.roomTypeID).i32(t->id.roomID).i32(t->id.gameTypeID);
            W::entries(b, entries(*t));
            m_send(c, W::body(Move::s_t_lobby_viewSitnGoGridBuddy, b));
        } else {
            const auto at = [this](qint32 step) { return now() + double(std::max(0, step - qint32(m_step))) * m_stepMs; };
            PayloadBuilder b(Move::s_t_lobby_viewMTTGridBuddy);
            b.i32(t->id.tournamentTypeID).i32(t->id.tournamentID).i32(t->id.roomTypeID).i32(t->id.roomID).i32(t->id.gameTypeID);
            b.i32(t->state).f64(G::isRUNNINGTournamentState(t->state) ? t->startedMs : at(t->startsAtStep));
            b.f64(at(t->opensAtStep)).i32(qint32(t->players.size())).i32(qint32(t->players.size()));
            b.str(t->id.name).str(t->id.description);
            m_send(c, W::body(Move::s_t_lobby_viewMTTGridBuddy, b));
        }
        return true;
    }
    case Move::c_t_lobby_closeMTTGridBuddy:
        return true; // nothing is pushed to the dialog here
    case Move::c_t_rentry_button_visible_query: {
        in.readInt();
        m_send(c, W::reentryVisible(in.readInt(), false));
        return true;
    }
    case Move::c_t_lobby_viewTableGridDetail: {
        in.readInt();
        Tourney* t = find(in.readInt());
        const qint32 tableID = in.readInt();
        if (!t)
            return true;
        QList<W::Entry> seated;
        for (const Player& p : std::as_const(t->players))
            if (p.stillIn && p.tableID == tableID)
                seated.append({ p.entryID, p.playerID, p.nickname, 0, p.chips, true });
        m_send(c, W::tableDetail(t->id, tableID, seated));
        return true;
    }
    default:
        return false;
    }
}

void DevTournaments::disconnected(int c)
{
    m_listViewers.remove(c);
    for (Tourney& t : m_tourneys)
        t.subscribers.remove(c);
}

void DevTournaments::sendLists(int c)
{
    const auto viewer = m_listViewers.value(c);
    for (bool sitnGo : { true, false }) {
        if (sitnGo ? !viewer.first : !viewer.second)
            continue;
        QList<W::Row> rows;
        for (const Tourney& t : std::as_const(m_tourneys)) {
            if (t.sitnGo != sitnGo)
                continue;
            W::Row r;
            r.id = t.id;
            r.state = t.state;
            r.enrolled = r.entries = qint32(t.players.size());
            r.maxEntrants = t.maxEntrants;
            r.playersPerTable = t.seats;
            r.startsAt = t.sitnGo ? 0 : now() + double(std::max(0, t.startsAtStep - qint32(m_step))) * m_stepMs;
            rows.append(r);
        }
        m_send(c, W::list(1, -1, sitnGo, rows));
    }
}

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

// ----- Views -----

bool DevTournaments::joined(const Tourney& t, qint32 player) const
{
    return std::any_of(t.players.cbegin(), t.players.cend(), [player](const Player& p) { return p.playerID == player; });
}

QString DevTournaments::nicknameOf(qint32 player) const
{
    return player == m_account.playerID ? m_account.nickname : QStringLiteral("Player %1").arg(player);
}

qint32 DevTournaments::remaining(const Tourney& t) const
{
    return qint32(std::count_if(t.players.cbegin(), t.players.cend(), [](const Player& p) { return p.stillIn; }));
}

double DevTournaments::smallBlind(qint32 level)
{
    static const double blinds[] = { 10, 15, 25, 50, 75, 100, 150, 200, 300, 400, 600, 800, 1000, 1500, 2000 };
    constexpr int n = int(sizeof(blinds) / sizeof(blinds[0]));
    return blinds[std::clamp(level, 1, n) - 1];
}

W::Schedule DevTournaments::schedule(const Tourney& t) const
{
    W::Schedule s;
    s.id = 1;
    s.minEntries = 2;
    s.percentages = t.sitnGo ? QList<double>{ 65, 35 } : QList<double>{ 50, 30, 20 };
    return s;
}

QList<W::Entry> DevTournaments::entries(const Tourney& t) const
{
    QList<W::Entry> out;
    for (const Player& p : t.players)
        out.append({ p.entryID, p.playerID, p.nickname, p.placement, p.chips, p.stillIn });
    return out;
}

QList<W::Table> DevTournaments::tables(const Tourney& t) const
{
    QMap<qint32, W::Table> byID;
    for (const Player& p : t.players) {
        if (!p.stillIn)
            continue;
        W::Table& table = byID[p.tableID];
        table.tableID = p.tableID;
        table.largest = table.players == 0 ? p.chips : std::max(table.largest, p.chips);
        table.smallest = table.players == 0 ? p.chips : std::min(table.smallest, p.chips);
        ++table.players;
    }
    return byID.values();
}

W::Running DevTournaments::running(const Tourney& t) const
{
    W::Running r;
    r.id = t.id;
    r.started = t.startedMs;
    r.entrants = r.entries = qint32(t.players.size());
    r.remainingEntrants = r.remainingEntries = remaining(t);
    r.remainingTables = qint32(tables(t).size());
    const bool onBreak = t.breakLeft > 0;
    r.breaks = true;
    r.breakState = onBreak ? BreakState::BREAKING_NOW : BreakState::BREAKING_IN_X_TIME;
    r.breakLengthMs = double((onBreak ? t.breakLeft : BREAK_STEPS) * m_stepMs);
    r.nextBreakMs = double(t.nextBreakLeft * m_stepMs);
    r.levelState = onBreak ? LevelState::BREAKING_NOW : LevelState::LEVEL_IN_X_TIME;
    r.level = t.level;
    r.smallBlind = smallBlind(t.level);
    r.bigBlind = 2 * r.smallBlind;
    r.ante = t.level >= 4 ? r.smallBlind / 5 : 0;
    r.nextSmallBlind = smallBlind(t.level + 1);
    r.nextBigBlind = 2 * r.nextSmallBlind;
    r.nextAnte = t.level + 1 >= 4 ? r.nextSmallBlind / 5 : 0;
    r.nextLevelMs = double(t.levelLeft * m_stepMs);
    double sum = 0;
    r.largest = 0;
    r.smallest = 0;
    for (const Player& p : t.players) {
        if (!p.stillIn)
            continue;
        sum += p.chips;
        r.largest = std::max(r.largest, p.chips);
        r.smallest = r.smallest == 0 ? p.chips : std::min(r.smallest, p.chips);
    }
    r.average = r.remainingEntrants ? std::round(sum / r.remainingEntrants) : 0;
    r.tables = tables(t);
    r.players = entries(t);
    r.playersPerTable = t.seats;
    r.pool = 100.0 * double(t.players.size());
    r.paid = t.paid;
    r.schedules = { schedule(t) };
    return r;
}

void DevTournaments::sendView(int c, const Tourney& t)
{
    const auto at = [this](qint32 step) { return now() + double(std::max(0, step - qint32(m_step))) * m_stepMs; };
    if (t.state == G::ANNOUNCED) {
        W::Announced a;
        a.id = t.id;
        a.opensAt = at(t.opensAtStep);
        a.startsAt = at(t.startsAtStep);
        a.maxPlayers = t.maxEntrants;
        a.maxPlayersPerTable = t.seats;
        a.startingChips = STARTING_CHIPS;
        a.pool = 100.0 * t.maxEntrants;
        a.schedules = { schedule(t) };
        m_send(c, W::announcedView(a));
    } else if (t.state == G::REGISTERING) {
        W::Registering r;
        r.id = t.id;
        r.entrants = r.entries = qint32(t.players.size());
        r.placementsPaid = t.sitnGo ? 2 : 3;
        r.maxPlayers = t.maxEntrants;
        r.maxPlayersPerTable = t.seats;
        r.startingChips = STARTING_CHIPS;
        r.startWhenPlayers = t.sitnGo ? SNG_SEATS : 0;
        r.startsAt = now() + double(std::max(0, t.startsAtStep - qint32(m_step))) * m_stepMs;
        r.players = entries(t);
        r.pool = 100.0 * t.maxEntrants;
        r.schedules = { schedule(t) };
        m_send(c, W::registeringView(r));
    } else if (G::isRUNNINGTournamentState(t.state)) {
        m_send(c, W::runningView(running(t)));
    } else {
        W::Completed done;
        done.id = t.id;
        done.started = t.startedMs;
        done.ended = t.endedMs;
        done.entrants = qint32(t.players.size());
        QList<Player> byPlace = t.players;
        std::sort(byPlace.begin(), byPlace.end(), [](const Player& a, const Player& b) { return a.placement < b.placement; });
        for (const Player& p : byPlace)
            done.players.append({ p.entryID, p.playerID, p.nickname, p.placement, 0, false });
        done.pool = 100.0 * double(t.players.size());
        done.paid = t.paid;
        done.schedules = { schedule(t) };
        m_send(c, W::completedView(done));
    }
}

// ----- The play -----

void DevTournaments::enrol(Tourney& t, qint32 playerID, const QString& nickname)
{
    Player p;
    p.entryID = m_nextEntryID++;
    p.playerID = playerID;
    p.nickname = nickname;
    t.players.append(p);
    const qint32 n = qint32(t.players.size());
    toLists(W::enrolled(t.id, n, n, { p.entryID, p.playerID, p.nickname, 0, 0, true }, true));
}

void DevTournaments::unenrol(Tourney& t, qint32 playerID)
{
    for (qsizetype i = 0; i < t.players.size(); ++i) {
        if (t.players[i].playerID != playerID)
            continue;
        const Player p = t.players.takeAt(i);
        const qint32 n = qint32(t.players.size());
        toLists(W::enrolled(t.id, n, n, { p.entryID, p.playerID, p.nickname, 0, 0, true }, false));
        return;
    }
}

void DevTournaments::step()
{
    ++m_step;
    // A loop by index: a finished tournament adds a fresh one while this runs.
    for (qsizetype i = 0; i < m_tourneys.size(); ++i) {
        Tourney& t = m_tourneys[i];
        if (t.state == G::ANNOUNCED && m_step >= t.opensAtStep) {
            t.state = G::REGISTERING;
            toLists(W::stateChange(t.id, t.state));
            toSubscribers(t, W::closeIf(t.id, G::ANNOUNCED, G::REGISTERING));
        } else if (t.state == G::REGISTERING)
            stepRegistering(t);
        else if (G::isRUNNINGTournamentState(t.state))
            stepRunning(t);
        else if (t.state == G::COMPLETED && t.doneSteps >= 0 && ++t.doneSteps == RESTART_STEPS) {
            t.doneSteps = -1; // replaced once
            const bool sitnGo = t.sitnGo;
            addTourney(sitnGo);
            for (auto it = m_listViewers.cbegin(); it != m_listViewers.cend(); ++it)
                sendLists(it.key());
        }
    }
}

void DevTournaments::stepRegistering(Tourney& t)
{
    const qint32 n = qint32(t.players.size());
    // Scripted players sign up one by one, leaving the last seat of a sit-and-go to the dev account a while.
    const int every = t.sitnGo ? 3 : 4;
    const qint32 botsWanted = t.maxEntrants - 1;
    qint32 bots = 0;
    for (const Player& p : std::as_const(t.players))
        bots += isBot(p.playerID);
    if (m_step % every == 0 && bots < botsWanted && n < t.maxEntrants)
        enrol(t, BOT_IDS + m_nextEntryID, QString::fromLatin1(BOTS[(t.id.tournamentID + bots) % BOT_COUNT]));
    ++t.doneSteps; // steps open for registration
    // Nobody took the last seat of the sit-and-go in time: a scripted player does.
    if (t.sitnGo && t.doneSteps >= SNG_LAST_SEAT_STEPS && t.players.size() == t.maxEntrants - 1 && bots == botsWanted)
        enrol(t, BOT_IDS + m_nextEntryID, QString::fromLatin1(BOTS[(t.id.tournamentID + 7) % BOT_COUNT]));
    if ((t.sitnGo && t.players.size() == t.maxEntrants) || (!t.sitnGo && m_step >= t.startsAtStep))
        start(t);
}

void DevTournaments::start(Tourney& t)
{
    if (t.state != G::REGISTERING || t.players.size() < 2)
        return;
    t.state = G::RUNNING;
    t.doneSteps = 0;
    t.startedMs = now();
    t.level = 1;
    t.levelLeft = t.sitnGo ? SNG_LEVEL_STEPS : MTT_LEVEL_STEPS;
    t.nextBreakLeft = t.levelLeft * LEVELS_BETWEEN_BREAKS;
    const qint32 tableCount = qint32((t.players.size() + t.seats - 1) / t.seats);
    for (qsizetype i = 0; i < t.players.size(); ++i) {
        t.players[i].chips = STARTING_CHIPS;
        t.players[i].tableID = t.id.tournamentID * 10 + 1 + qint32(i % tableCount);
    }
    toLists(W::stateChange(t.id, t.state));
    toSubscribers(t, W::closeIf(t.id, G::REGISTERING, G::RUNNING));
}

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
    if (t.breakLeft > 0) {
        if (--t.breakLeft == 0) {
            t.nextBreakLeft = (t.sitnGo ? SNG_LEVEL_STEPS : MTT_LEVEL_STEPS) * LEVELS_BETWEEN_BREAKS;
            pushSummary(t);
        }
        return; // no hands on a break
    }
    --t.nextBreakLeft;
    if (--t.levelLeft <= 0) {
        ++t.level;
        t.levelLeft = t.sitnGo ? SNG_LEVEL_STEPS : MTT_LEVEL_STEPS;
        if (t.nextBreakLeft <= 0)
            t.breakLeft = BREAK_STEPS;
        pushSummary(t);
        if (t.breakLeft > 0)
            return;
    }
    if (t.doneSteps % HAND_STEPS != 0)
        return;

    // A hand at each table: chips go from one player to another, sometimes all of them.
    QList<qint32> changedEntries;
    QList<double> changedChips;
    for (const W::Table& table : tables(t)) {
        QList<Player*> seated;
        for (Player& p : t.players)
            if (p.stillIn && p.tableID == table.tableID)
                seated.append(&p);
        if (seated.size() < 2)
            continue;
        m_seed = m_seed * 1103515245u + 12345u;
        const int a = int((m_seed >> 8) % quint32(seated.size()));
        const int b = (a + 1 + int((m_seed >> 16) % quint32(seated.size() - 1))) % int(seated.size());
        Player* winner = seated[a];
        Player* loser = seated[b];
        const double roll = double((m_seed >> 4) % 1000) / 1000;
        const bool allIn = roll < 0.10 + 0.03 * t.level;
        const double amount = allIn ? std::min(loser->chips, winner->chips + loser->chips)
                                    : std::min(loser->chips, std::round(loser->chips * (0.1 + roll * 0.3)));
        winner->chips += amount;
        loser->chips -= amount;
        changedEntries << winner->entryID << loser->entryID;
        changedChips << winner->chips << loser->chips;
        if (loser->chips <= 0)
            bust(t, *loser);
    }
    if (!changedEntries.isEmpty()) {
        const W::Running r = running(t);
        toSubscribers(t, W::chips(t.id, r.largest, r.smallest, r.average, [&] {
            QList<QPair<qint32, double>> list;
            for (qsizetype i = 0; i < changedEntries.size(); ++i)
                list.append({ changedEntries[i], changedChips[i] });
            return list;
        }()));
        for (const W::Table& table : r.tables)
            toSubscribers(t, W::tablesUpdate(t.id, table));
    }
    if (remaining(t) <= 1)
        finish(t);
}

void DevTournaments::bust(Tourney& t, Player& p)
{
    p.placement = remaining(t);
    p.stillIn = false;
    p.chips = 0;
    toSubscribers(t, W::bustOut(t.id, { { p.entryID, p.placement } }));
    const qint32 paidPlaces = t.sitnGo ? 2 : 3;
    if (p.placement <= paidPlaces) {
        const double pool = 100.0 * double(t.players.size());
        t.paid.append({ p.placement, p.entryID, p.playerID, p.nickname, pool * schedule(t).percentages[p.placement - 1] / 100 });
        toSubscribers(t, W::paidList(t.id, t.paid));
    }
    balanceTables(t);
    const qint32 left = remaining(t);
    const qint32 n = qint32(t.players.size());
    toSubscribers(t, W::remaining(t.id, qint32(tables(t).size()), n, left, n, left));
}

// When the players left fit on one table fewer, the shortest table breaks up.
void DevTournaments::balanceTables(Tourney& t)
{
    const QList<W::Table> now = tables(t);
    const qint32 left = remaining(t);
    if (now.size() < 2 || left > t.seats * qint32(now.size() - 1))
        return;
    const W::Table shortest = *std::min_element(now.cbegin(), now.cend(),
        [](const W::Table& a, const W::Table& b) { return a.players < b.players; });
    for (Player& p : t.players) {
        if (!p.stillIn || p.tableID != shortest.tableID)
            continue;
        // To the table with the fewest players but this one.
        const QList<W::Table> open = tables(t);
        const W::Table* to = nullptr;
        for (const W::Table& o : open)
            if (o.tableID != shortest.tableID && (!to || o.players < to->players))
                to = &o;
        if (to)
            p.tableID = to->tableID;
    }
    toSubscribers(t, W::tablesRemove(t.id, { shortest.tableID }));
}

void DevTournaments::finish(Tourney& t)
{
    for (Player& p : t.players)
        if (p.stillIn) {
            p.placement = 1;
            p.stillIn = false;
            toSubscribers(t, W::bustOut(t.id, { { p.entryID, 1 } }));
            const double pool = 100.0 * double(t.players.size());
            t.paid.append({ 1, p.entryID, p.playerID, p.nickname, pool * schedule(t).percentages[0] / 100 });
        }
    toSubscribers(t, W::paidList(t.id, t.paid));
    t.state = G::COMPLETED;
    t.endedMs = now();
    t.doneSteps = 0;
    toLists(W::stateChange(t.id, t.state));
    toSubscribers(t, W::closeIf(t.id, G::RUNNING, G::COMPLETED));
}

} // namespace felt::test
