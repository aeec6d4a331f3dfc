/*
 * Answers requests about ended rooms and the hosts' reports with made-up but repeatable figures.
 * handle() opens a frame and answer() picks the reply: ended rooms come from endedRooms(),
 * tournaments and totals from dice seeded by ids, and member figures and cashier histories from
 * the DevRoomsMembers store. Nothing made up here is kept between requests, so summary() and
 * tourneyResults() must derive a tournament's name, type and state by the same rules for list and
 * detail to agree.
 */
#include "DevRoomsReports.h"

#include "DevDice.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"

#include <QDateTime>

#include <algorithm>

namespace felt::test {

namespace {
using G = GameConstants;

double now() { return double(QDateTime::currentMSecsSinceEpoch()); }

using Dice = DevDice;
const QStringList& NAMES = madeUpPlayers();
// The base addMadeUpRoom counts from as well, so FIRST_BOT_ID + i and NAMES.at(i) belong to the
// same member in the lists and in the reports.
const qint32 FIRST_BOT_ID = FIRST_MADE_UP_PLAYER;
const QList<qint32> RING_GAMES = { G::HOLDEM_NO_LIMIT, G::OMAHA_POT_LIMIT, G::HOLDEM_LIMIT };

// tourneyResults() turns this around to get i back, so both must change together. Room 1009 with i
// = 0 gives 100901, and 100901 - 100900 - 1 is 0 again.
qint32 tourneyID(qint32 roomID, int i) { return roomID * 100 + i + 1; }
// Every third tournament is a re-entry multi-table one; the rest are sit-and-goes.
qint32 typeOf(int i) { return i % 3 == 0 ? G::T_TYPE____MTT__REENTRY : G::T_TYPE____SNG__STANDARD; }
// Omaha falls on i = 3 and 7 of the ten tournaments. The split by three must match typeOf: 3 is a
// multi-table Omaha tournament, 7 an Omaha sit-and-go.
qint32 gameOf(int i)
{
    const bool omaha = i % 4 == 3;
    if (i % 3 == 0)
        return omaha ? G::TOURNAMENT_OMAHA_POT_LIMIT : G::TOURNAMENT_HOLDEM_NO_LIMIT;
    return omaha ? G::SIT_N_GO_OMAHA_POT_LIMIT : G::SIT_N_GO_HOLDEM_NO_LIMIT;
}
} // namespace

DevRoomsReports::DevRoomsReports(int serverId, const DevAccount& account, const DevRoomsMembers& members,
    std::function<QString()> ipPort, Send send)
    : m_serverId(serverId)
    , m_account(account)
    , m_members(members)
    , m_ipPort(std::move(ipPort))
    , m_send(std::move(send))
{
}

// Its dates are counted back from the present, so the room has always ended three days ago, after
// a life of 18 days, 5 hours and 12 minutes.
WireRoom DevRoomsReports::endedRoom() const
{
    WireRoom r;
    r.roomTypeID = G::ROOM_TYPE____PRIVATE_ROOM;
    r.roomID = m_serverId * 1000 + 9;
    r.roomName = QStringLiteral("Summer Series");
    const double t = now();
    r.dateEnded = t - 3 * DAY;
    r.dateCreated = r.dateEnded - 18 * DAY - 5 * HOUR - 12 * 60e3;
    r.dateExpires = r.dateEnded;
    r.ipPort = m_ipPort();
    return r;
}

// Starts from endedRoom() and so takes over its address. The end date is moved first because the
// other two are worked out from it: 30 days earlier means ended 33 days ago and created 75 days
// ago.
WireRoom DevRoomsReports::endedLeague(qint32 n, const char* name, int endedDaysEarlier, double pot) const
{
    WireRoom league = endedRoom();
    league.roomTypeID = G::ROOM_TYPE____LEAGUE;
    league.roomID = m_serverId * 1000 + n;
    league.roomName = QString::fromUtf8(name);
    league.dateEnded -= endedDaysEarlier * DAY;
    league.dateCreated = league.dateEnded - 42 * DAY;
    league.dateExpires = league.dateEnded;
    league.leaguePot = pot;
    // Places and their percentages of the pot, adding up to 100.
    league.payouts = { { 1, 50 }, { 2, 30 }, { 3, 20 } };
    return league;
}

QList<DevRoomsReports::Ended> DevRoomsReports::endedRooms() const
{
    // The results' amounts are shares of the played league's pot.
    return { { endedRoom(), G::ROOM_ROLE_HOST, 1234.5 }, { endedLeague(8, "Spring League", 30, 18450.5), G::ROOM_ROLE_PLAYER, 320 },
        { lastSeason(), G::ROOM_ROLE_HOST, 0 } };
}

WireRoom DevRoomsReports::lastSeason() const { return endedLeague(7, "Dev's Poker League", 37, 9200); }

// The dice are seeded by the room alone, so the lobby of an ended room, its report and the player
// detail all show the same figures. Adding a draw shifts all those that follow.
WireSummary DevRoomsReports::summary(qint32 roomID, double t)
{
    Dice d(roomID + 7);
    WireSummary s;
    // The made-up players and the account itself.
    s.players = 1 + int(NAMES.size());
    s.chipsAdded = 25000 + d.upTo(10000);
    // Taken off chipsAdded rather than drawn by itself, so what remains is always less than what
    // came in.
    s.chipsRemaining = s.chipsAdded - d.chips(1000, 6000);
    s.rakeEarned = d.chips(400, 2500);
    for (qint32 g : RING_GAMES)
        s.ringGames.append({ g, 200 + d.upTo(3000) });
    s.bbjs.append({ roomID * 10 + 1, 2500.5, QStringLiteral("Home Bad Beat"), { { FIRST_BOT_ID + 1, NAMES.at(1) }, { FIRST_BOT_ID + 3, NAMES.at(3) }, { FIRST_BOT_ID + 4, NAMES.at(4) } } });
    s.bbjs.append({ roomID * 10 + 2, 800, QStringLiteral("Omaha Jackpot"), {} });
    // A tournament every other day or so over the last three weeks, newest first.
    for (int i = 0; i < 10; ++i) {
        WireTourneyStat ts;
        ts.id = tourneyID(roomID, i);
        ts.tournamentTypeID = typeOf(i);
        ts.gameTypeID = gameOf(i);
        ts.name = (i % 3 == 0 ? QStringLiteral("Sunday Major #%1") : QStringLiteral("Home Turbo #%1")).arg(10 - i);
        // Only the newest is still open for registration, and it has no winner yet. Names count
        // down with age, from #10 for i = 0 to #1 for i = 9.
        ts.state = i == 0 ? G::REGISTERING : G::COMPLETED;
        ts.isRanked = i % 2 == 0;
        if (ts.state == G::COMPLETED)
            ts.winners.append({ FIRST_BOT_ID + d.upTo(int(NAMES.size())), NAMES.at(d.upTo(int(NAMES.size()))) });
        s.tourneys.append(ts);
    }
    Q_UNUSED(t);
    return s;
}

WireTourneyResults DevRoomsReports::tourneyResults(qint32 roomID, qint32 tournamentID, double t)
{
    // Expects an id that tourneyID() made for this same room; every choice below hangs on i.
    const int i = tournamentID - roomID * 100 - 1;
    Dice d(tournamentID);
    WireTourneyResults r;
    r.tournamentID = tournamentID;
    r.tournamentTypeID = typeOf(i);
    r.gameTypeID = gameOf(i);
    r.name = (i % 3 == 0 ? QStringLiteral("Sunday Major #%1") : QStringLiteral("Home Turbo #%1")).arg(10 - i);
    r.desc = QStringLiteral("Made-up results of the dev server");
    r.state = i == 0 ? G::REGISTERING : G::COMPLETED;
    r.isRanked = i % 2 == 0;
    // Ranked ones are the even i, and every other one of those, 0, 4 and 8, gives knockout points.
    r.knockoutPoints = r.isRanked && i % 4 == 0 ? 5 : 0;
    // Two days apart going back: i = 1 started three days ago, i = 9 nineteen days ago.
    r.started = t - (2 * i + 1) * DAY;
    r.finished = i == 0 ? 0 : r.started + 2 * HOUR + d.upTo(60) * 60e3;
    r.buyins.append({ 50, 5 });
    // Between six and as many players as there are names. It must not go above that, or the turn
    // through NAMES below would list someone twice.
    const int players = 6 + d.upTo(int(NAMES.size()) - 5);
    r.entrants = players;
    // Two re-entries are counted on top of the players in a multi-table tournament, and each entry
    // puts 50 in the pool.
    r.entries = i % 3 == 0 ? players + 2 : players;
    r.prizePool = 50.0 * r.entries;
    r.guaranteed = i % 3 == 0 ? 500 : 0;
    if (i % 5 == 2)
        r.offlineBuyin = QStringLiteral("20 at the door");
    // An open tournament has neither results nor a points table to show.
    if (r.state != G::COMPLETED)
        return r;
    // The guarantee fills up a small pool: six players make eight entries and 400, which is raised
    // to 500, so the first three get 250, 150 and 100.
    const double pool = std::max(r.prizePool, r.guaranteed);
    for (int p = 0; p < players; ++p) {
        WireResult e;
        // Starting the turn at i gives each tournament another order of finish; id and name use
        // the same index so they stay a pair.
        e.playerID = FIRST_BOT_ID + (p + i) % int(NAMES.size());
        e.nickname = NAMES.at((p + i) % int(NAMES.size()));
        e.placement = p + 1;
        if (p == 0)
            e.prizes = { { pool * 0.5, -1, 1 } };
        else if (p == 1)
            e.prizes = { { pool * 0.3, -1, 2 }, { 0, 77, 2 } };
        else if (p == 2)
            e.prizes = { { pool * 0.2, -1, 3 } };
        r.results.append(e);
    }
    if (r.isRanked)
        r.points = { { 1, 100 }, { 2, 60 }, { 3, 40 }, { 4, 20 }, { 5, 10 } };
    return r;
}

bool DevRoomsReports::handle(int c, const ScriptedGameServer::Frame& f)
{
    if (f.welcome)
        return false;
    // Each frame gets a reader of its own, so returning false after some reads takes nothing from
    // whoever answers next. Cases read all their fields before sending, so a short message never
    // gets half an answer.
    try {
        WireReader in(f.payload);
        const qint32 id = in.readInt();
        return answer(c, id, in);
    } catch (const DecodeError&) {
        return false; // the server logs what it can't read
    }
}

bool DevRoomsReports::answer(int c, qint32 id, WireReader& in)
{
    const double t = now();
    switch (id) {
    case Move::c_privateRooms_viewFinished_list_both:
    case Move::c_privateRooms_viewFinished_list: {
        // The older list names one room type and lists only its rooms.
        const bool both = id == Move::c_privateRooms_viewFinished_list_both;
        in.readInt();
        // Read only for the older message, which has this extra field; the newer one ends before
        // it, and reading on would fail.
        const qint32 type = both ? 0 : in.readInt();
        QList<Ended> ended;
        for (const Ended& e : endedRooms())
            if (both || e.room.roomTypeID == type)
                ended.append(e);
        // The older reply repeats the room type ahead of the count.
        PayloadBuilder p(both ? Move::s_privateRooms_viewFinished_list_both : Move::s_privateRooms_viewFinished_list);
        if (!both)
            p.i32(type);
        p.i32(qint32(ended.size()));
        for (const Ended& e : ended)
            writeRoom(p, e.room).i32(e.roleID);
        m_send(c, p.compressedPayload());
        return true;
    }
    case Move::c_privateRooms_view2:
    case Move::c_privateRoom_viewFinished: {
        in.readInt();
        in.readInt();
        const qint32 roomID = in.readInt();
        for (const Ended& e : endedRooms())
            if (e.room.roomID == roomID) {
                m_send(c, viewFinishedPayload(e.room, e.roleID, e.chips, summary(roomID, t)));
                return true;
            }
        return false; // a running room: its lobby answers
    }
    default:
        break;
    }
    // The reports: player id, room type, room id (and one id more for some).
    switch (id) {
    // Ids are checked before the shared fields are read, so a new report has to be added both here
    // and in the switch below.
    case Move::c_privateRoom_reporting:
    case Move::c_privateRooms_reporting_viewRakeDetail:
    case Move::c_privateroom_host_pay_for_player_gold_log_viewAll:
    case Move::c_privateRooms_reporting_playersStats:
    case Move::c_privateRooms_reporting_viewRakePlayerDetail:
    case Move::c_privateRooms_reporting_playerCashierHistory2:
    case Move::c_privateRooms_reporting_viewTourneyResults:
        break;
    default:
        return false;
    }
    in.readInt();
    const qint32 type = in.readInt();
    const qint32 room = in.readInt();
    // Seeded apart from summary(), so draws added for one report don't shift the other's figures.
    Dice d(room + 3);
    switch (id) {
    case Move::c_privateRoom_reporting:
        m_send(c, reportingPayload(type, room, summary(room, t)));
        break;
    case Move::c_privateRooms_reporting_viewRakeDetail:
        m_send(c, rakeDetailPayload(type, room,
                      { { G::HOLDEM_NO_LIMIT, -1, d.chips(300, 900) }, { G::OMAHA_POT_LIMIT, -1, d.chips(50, 400) },
                          { G::HOLDEM_NO_LIMIT, 1, d.chips(100, 300) }, { G::HOLDEM_NO_LIMIT, 2, 2500.5 },
                          { G::OMAHA_POT_LIMIT, 1, 0 } }));
        break;
    case Move::c_privateroom_host_pay_for_player_gold_log_viewAll: {
        QList<WireGoldPayment> rows;
        // Nine payments of 10 to 50 in steps of ten, going round the names again if there are
        // fewer than nine.
        for (int i = 0; i < 9; ++i)
            rows.append({ FIRST_BOT_ID + i % int(NAMES.size()), NAMES.at(i % NAMES.size()), double(10 * (1 + d.upTo(5))) });
        m_send(c, goldLogPayload(type, room, m_account.playerID, rows));
        break;
    }
    case Move::c_privateRooms_reporting_playersStats: {
        QList<WireMember> rows;
        // An unknown room gives an empty table, which is still sent so that the request gets its
        // reply.
        if (const auto* members = m_members.membersOf(room))
            for (const DevRoomsMembers::Member& m : *members)
                rows.append({ m.playerID, m.nickname, m.roleID, m.amount, m.onTables, m.totalAdded, m.withdrawn, m.rake,
                    m.agentID, m.agentName });
        m_send(c, playersStatsPayload(type, room, rows));
        break;
    }
    case Move::c_privateRooms_reporting_viewRakePlayerDetail: {
        const qint32 player = in.readInt();
        // Seeded by room and player, so a player's detail stays the same each time it is opened
        // and differs from one room to another.
        Dice p(room * 17 + player);
        QList<WireSession> sessions;
        for (int day = HISTORY_DAYS; day > 0; day -= 1 + p.upTo(2)) {
            WireSession s;
            s.gameTypeID = RING_GAMES.at(p.upTo(int(RING_GAMES.size())));
            s.startAmount = 100 * (2 + p.upTo(8));
            // About one session in five ends exactly even. A loss stops at zero: 200 to start with
            // and -400 drawn gives 0, not -200.
            s.endAmount = p.upTo(5) == 0 ? s.startAmount : std::max(0.0, s.startAmount + p.chips(-400, 500));
            s.started = t - day * DAY + p.upTo(10) * HOUR;
            // Lasts from half an hour to under three and a half. With a start less than ten hours
            // into its day, a session is over before the next one begins.
            s.ended = s.started + HOUR / 2 + p.upTo(180) * 60e3;
            s.hands = 20 + p.upTo(200);
            sessions.append(s);
        }
        QList<WireEntry> entries;
        const WireSummary sum = summary(room, t);
        // The odd ones only, which leaves out i = 0, still open and without placements. Ids and
        // names are those of the room's own list, so an entry leads to the right results.
        for (int i = 1; i < sum.tourneys.size(); i += 2) {
            const WireTourneyStat& ts = sum.tourneys.at(i);
            WireEntry e { ts.id, ts.tournamentTypeID, ts.gameTypeID, ts.state, 1 + p.upTo(6), ts.name, {} };
            if (e.placement == 1)
                e.prizes = { { 150, -1, 1 }, { 0, 77, 1 } };
            else if (e.placement <= 3)
                e.prizes = { { 60, -1, e.placement } };
            entries.append(e);
        }
        m_send(c, playerDetailPayload(type, room, player, sessions, entries));
        break;
    }
    case Move::c_privateRooms_reporting_playerCashierHistory2: {
        const qint32 player = in.readInt();
        // Newest first, as a history reads.
        QList<WireTransfer> rows;
        // The store keeps the history oldest first, and prepending each entry turns it round. An
        // unknown room or player ends up with an empty history.
        if (const auto* members = m_members.membersOf(room))
            for (const DevRoomsMembers::Member& m : *members)
                if (m.playerID == player)
                    for (const WireTransfer& x : m.history)
                        rows.prepend(x);
        m_send(c, cashierHistoryPayload(type, room, rows));
        break;
    }
    case Move::c_privateRooms_reporting_viewTourneyResults: {
        const qint32 tournament = in.readInt();
        m_send(c, tourneyResultsPayload(type, room, tourneyResults(room, tournament, t)));
        break;
    }
    default:
        break;
    }
    return true;
}

} // namespace felt::test
