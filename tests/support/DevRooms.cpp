/*
 * Plays the private rooms and leagues of the dev server: it seeds some rooms and invitations, then
 * answers client messages about them. A frame enters at handle(), which offers it to the helper
 * objects one after the other and at last to answer(), where the rooms' own requests are served.
 * Rooms live in m_rooms and are found through room(), while the players' chips lie in m_members
 * and the account's gold in the wallets. The helpers reach that state through callbacks the
 * constructor installs. Ring tables report back through hooks set in openTable(), which push new
 * figures to the connections recorded in m_viewers.
 */
#include "DevRooms.h"

#include "constants/GameConstants.h"
#include "constants/LobbyDialogMessage.h"
#include "constants/Move.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace felt::test {

namespace {
using G = GameConstants;
// The account's own code, sent along with the room list and the invitation list. It is not a key
// of codes(), so inviting with it gets the not-found dialog.
const QString INVITE_CODE = QStringLiteral("DEV7K2");
// In milliseconds, 86,400,000 of them, the unit of now(), so that the two can be added and
// subtracted directly.
constexpr double DAY = 24 * 3600e3;

double now() { return double(QDateTime::currentMSecsSinceEpoch()); }

// The kinds of room that may be created, with their gold prices: create, join, a ring hand, a tournament entry.
struct RoomTemplate {
    // A create request names its template by this id, and answer() looks it up by value, not by
    // position in the table.
    qint32 id;
    const char* name;
    double create, join, hand, tourney;
    // Added to the creation time to get the room's expiry.
    double lifeMs;
    bool canRake;
};
// One table serves both the price query and the creation, so the price a client was shown is the
// one charged. A room of template 1 costs 10 gold and expires 7 * 86,400,000 = 604,800,000 ms
// after it was made.
constexpr RoomTemplate TEMPLATES[] = {
    { 1, "One week", 10, 2, 0.5, 2, 7 * DAY, true },
    { 2, "One month", 30, 5, 1, 4, 30 * DAY, false },
};

// Invite codes of the scripted players a host can invite.
const QHash<QString, QString>& codes()
{
    // The keys must be upper case, since answer() trims and upper-cases what was typed before the
    // lookup: " marta1" becomes MARTA1 and finds Marta.
    static const QHash<QString, QString> c = { { QStringLiteral("MARTA1"), QStringLiteral("Marta") },
        { QStringLiteral("JONAS2"), QStringLiteral("Jonas") }, { QStringLiteral("PRIYA3"), QStringLiteral("Priya") } };
    return c;
}
} // namespace

// The parameters are moved into members, so the helpers and the body use m_send, m_ipPort and
// m_wallets instead. Members are initialised in the order the class declares them, not in the
// order of this list. Ids start above the seeded ones: with serverId 1 the next room is 1010 and
// the next invitation 1510, while the seeds take rooms up to 1005 and invitations 1501 and 1502.
// The lambdas look rooms and gold up when called, so they see later changes.
DevRooms::DevRooms(int serverId, const DevAccount& account, std::function<QString()> ipPort, Send send, AddTable addTable,
    Wallets wallets)
    : m_account(account)
    , m_ipPort(std::move(ipPort))
    , m_send(std::move(send))
    , m_addTable(std::move(addTable))
    , m_wallets(std::move(wallets))
    , m_nextRoomID(serverId * 1000 + 10)
    , m_nextInviteID(serverId * 1000 + 510)
    , m_leagues(serverId, account.playerID, account.nickname, m_send)
    , m_members(serverId, account, m_send)
    , m_reports(serverId, account, m_members, m_ipPort, m_send)
    , m_agents(m_send)
    , m_search(account.playerID, account.nickname, [this] { return m_wallets().of(m_account.playerID).gold; }, m_send,
          [this](qint32 id) { return room(id) != nullptr; }, m_ipPort)
    , m_games(serverId, m_send, [this](int c, qint32 roomID, const DevTableSetup& t) { return addRingTable(c, roomID, t); })
{
    // A seeded room is two days old with five left, so it is open when the server starts.
    const auto make = [](qint32 type, qint32 id, const char* name, qint32 role) {
        Room r;
        r.wire.roomTypeID = type;
        r.wire.roomID = id;
        r.wire.roomName = QString::fromUtf8(name);
        r.wire.dateCreated = now() - 2 * DAY;
        r.wire.dateExpires = now() + 5 * DAY;
        r.roleID = role;
        return r;
    };
    Room home = make(2, serverId * 1000 + 1, "Dev's Home Game", G::ROOM_ROLE_HOST);
    DevTableSetup t;
    // Blinds, buy-ins and stacks of a table are in hundredths, unlike the room's chips: 100 and
    // 200 are the blinds 1/2 of the name, 4000 a minimum buy-in of 40, and Marta's 15000 a stack
    // of 150.
    t.gameTypeID = G::HOLDEM_NO_LIMIT;
    t.tableID = serverId * 1000 + 101;
    t.name = QStringLiteral("Home Table 1/2");
    t.seats = 6;
    t.smallBlind = 100;
    t.bigBlind = 200;
    t.minBuyIn = 4000;
    t.maxBuyIn = 20000;
    t.bots = { { 1, QStringLiteral("Marta"), 15000 }, { 4, QStringLiteral("Jonas"), 9000 } };
    // The seed follows from the table's id, so it is the same on each start with the same
    // serverId.
    t.seed = quint32(t.tableID);
    // Should the table not open, the room is still added, just without one.
    if (DevTable* table = openTable(home.wire.roomID, t))
        home.tables.append(table);
    // Turns on the one sit-and-go row that sendSitnGos() writes itself; the entrants seeded
    // further down belong to it.
    home.hasSitnGo = true;
    m_rooms.append(home);
    m_games.seedJackpots(home.wire.roomTypeID, home.wire.roomID);
    // Hanna's room, where the dev account is one of her sub-hosts.
    m_rooms.append(make(2, serverId * 1000 + 2, "Friday Friends", G::ROOM_ROLE_SUB_HOST));
    Room league = make(3, serverId * 1000 + 3, "Office League", G::ROOM_ROLE_PLAYER);
    league.wire.leaguePot = 2500;
    league.wire.payouts = { { 1, 50 }, { 2, 30 }, { 3, 20 } };
    // An invitation carries the whole room, which stays out of m_rooms until it is accepted. Its
    // members' list is made right away, so accepting only has to move the room over.
    m_invites.append({ serverId * 1000 + 501, league });
    m_members.addMadeUpRoom(league.wire.roomTypeID, league.wire.roomID, G::ROOM_ROLE_PLAYER, 0);
    // A second invitation, so one can be accepted and one deleted, or both deleted.
    Room night = make(2, serverId * 1000 + 5, "Priya's Poker Night", G::ROOM_ROLE_PLAYER);
    night.wire.goldJoin = 5;
    m_invites.append({ serverId * 1000 + 502, night });
    m_members.addMadeUpRoom(night.wire.roomTypeID, night.wire.roomID, G::ROOM_ROLE_PLAYER, 0);
    // The league the dev account hosts; its standings, points and pot are
    // DevRoomsLeagues', its last season an ended room of the reports.
    Room hosted = make(3, DevRoomsLeagues::hostedLeagueID(serverId), "Dev's Poker League", G::ROOM_ROLE_HOST);
    hosted.wire.leaguePot = 18450.5;
    hosted.wire.payouts = { { 1, 50 }, { 2, 30 }, { 3, 20 } };
    hosted.wire.goldCreate = 20; // what a further season costs
    hosted.wire.seasonID = 2;
    hosted.pastSeasons = { m_reports.lastSeason() };
    m_rooms.append(hosted);
    m_members.addMadeUpRoom(hosted.wire.roomTypeID, hosted.wire.roomID, G::ROOM_ROLE_HOST, 3000);
    seedAgentsAndSearch(serverId, account);
    // The callback tells whether the account may run tournaments in a room. A closed or unknown
    // room gives no, because room() finds neither. The hooks below are set through m_tourneys, so
    // it has to be created first.
    m_tourneys = std::make_unique<DevRoomsTourneys>(serverId, m_send, [this](qint32, qint32 roomID) {
        const Room* r = room(roomID);
        return r && (r->roleID == G::ROOM_ROLE_HOST || r->roleID == G::ROOM_ROLE_SUB_HOST);
    });
    // The entrants of the sit-and-goes the rooms list (their rows count them).
    m_tourneys->seedEntrants(home.wire.roomTypeID, home.wire.roomID, home.wire.roomID * 10 + 1,
        { QStringLiteral("Marta"), QStringLiteral("Jonas"), QStringLiteral("Priya") }, QStringLiteral("Home Turbo Sit & Go"), 6);
    // Tournament ids are derived from the room's, roomID * 10 + 1 and + 2, so league 1004 would
    // have 10041 and 10042.
    m_tourneys->seedEntrants(G::ROOM_TYPE____LEAGUE, hosted.wire.roomID, hosted.wire.roomID * 10 + 1,
        { QStringLiteral("Ana"), QStringLiteral("Luis"), QStringLiteral("Viktor") }, QStringLiteral("League Points Turbo"), 9);
    m_tourneys->seedEntrants(G::ROOM_TYPE____LEAGUE, hosted.wire.roomID, hosted.wire.roomID * 10 + 2,
        { QStringLiteral("Marta"), QStringLiteral("Priya"), QStringLiteral("Omar"), QStringLiteral("Lena") },
        QStringLiteral("League Deepstack"), 9);
    // For someone who is not a member the chips are null and the name is empty.
    m_tourneys->memberOf = [this](qint32 roomID, qint32 playerID) {
        const DevRoomsMembers::Member* m = m_members.member(roomID, playerID);
        return DevRoomsTourneys::Member { chipsOf(roomID, playerID), m ? m->nickname : QString() };
    };
    // Rounds to whole hundredths so that repeated credits don't pile up binary fractions: 0.1 +
    // 0.2 is stored as 0.3, not 0.30000000000000004. Without playerOf, or for a connection whose
    // player is no member, nothing is credited.
    m_games.credit = [this](qint32 roomID, int c, double amount) {
        if (double* chips = playerOf ? chipsOf(roomID, playerOf(c)) : nullptr)
            *chips = std::round((*chips + amount) * 100) / 100;
    };
    // Zero when the host pays for his players, and also for a room that is not found.
    m_tourneys->goldPerEntry = [this](qint32 roomID) {
        const Room* r = room(roomID);
        return r && !r->wire.isHostPayGoldForPlayers ? r->wire.goldTourney : 0.0;
    };
    // Hands out a pointer into the wallet, so a change made through it is a change of the
    // account's gold. Player 0 has no wallet here and gives null.
    m_tourneys->goldOf = [this](qint32 playerID) { return playerID != 0 ? &m_wallets().of(playerID).gold : nullptr; };
    // Drops the view's first four bytes, the width of one i32, and hands on the rest. Without the
    // shutdownView hook the record is empty.
    m_tourneys->shutdownRecord = [this] { return shutdownView ? shutdownView().mid(4) : QByteArray(); };
    m_tourneys->shutdownConflicts = [this](double startMs) { return shutdownConflicts && shutdownConflicts(startMs); };
    // Only the home room's own row can be shut down here: room 1001 accepts tournament 10011 and
    // no other. Clearing hasSitnGo takes the row off the next list, and a second request for it
    // returns false.
    m_tourneys->seededShutDown = [this](qint32, qint32 roomID, qint32 tournamentID) {
        Room* r = room(roomID);
        if (!r || !r->hasSitnGo || tournamentID != roomID * 10 + 1)
            return false; // a league's ranked sit-and-goes stay
        r->hasSitnGo = false;
        return true;
    };
    // Sit-and-goes go through sendSitnGos(), because the seeded row is not among those m_tourneys
    // writes. Other tournaments are listed by m_tourneys alone.
    m_tourneys->listChanged = [this](int c, qint32 type, qint32 roomID, bool isSNG) {
        if (const Room* r = room(roomID))
            isSNG ? sendSitnGos(c, *r) : m_tourneys->sendList(c, type, roomID, false);
    };
    m_cashier = std::make_unique<DevRoomsCashier>(home.wire.roomID, m_members, account, m_send);
    m_cashier->isOpen = [this](qint32 roomID) { return room(roomID) != nullptr; };
    // The third member of the hosted league gets a cashier account, if the list is that long;
    // at(2) needs the size check before it.
    if (const auto* members = m_members.membersOf(hosted.wire.roomID); members && members->size() > 2)
        m_cashier->addAccount(hosted.wire.roomID, members->at(2).playerID, members->at(2).nickname, 200, 80);
    m_endedCashier = std::make_unique<DevRoomsEndedCashier>(account.playerID, account.nickname, m_send);
    // An ended room needs its chips in two places, the ended rooms' cashier and the members'
    // store, and both start from the same amount.
    for (const DevRoomsReports::Ended& e : m_reports.endedRooms()) {
        m_endedCashier->addRoom(e.room.roomID, e.chips, e.roleID == G::ROOM_ROLE_HOST);
        m_members.addMadeUpRoom(e.room.roomTypeID, e.room.roomID, e.roleID, e.chips);
    }
    m_members.agentName = [this](qint32 roomID, qint32 agentID) { return m_agents.liveAgentName(roomID, agentID); };
    // A room that is not open here counts as shown; an open one is shown only while its isSearch
    // is set.
    m_search.isShown = [this](qint32 roomID) {
        const Room* r = room(roomID);
        return !r || r->isSearch;
    };
}

// Returns 0 once the table is open and listed, otherwise the dialog code that tells the client why
// not. Hosts and sub-hosts may add tables, and the limit is checked before the table is made, so a
// refusal leaves nothing behind. The setup is taken by value because the maximum buy-in may be
// filled in.
qint32 DevRooms::addRingTable(int c, qint32 roomID, DevTableSetup t)
{
    Room* r = room(roomID);
    if (!r || (r->roleID != G::ROOM_ROLE_HOST && r->roleID != G::ROOM_ROLE_SUB_HOST))
        return LobbyDialogMessage::createRingGame__internalErrorAdding;
    if (r->tables.size() >= MAX_RING_TABLES)
        return r->wire.roomTypeID == G::ROOM_TYPE____LEAGUE ? LobbyDialogMessage::createRingGame__constraint_maxTables_League
                                                             : LobbyDialogMessage::createRingGame__constraint_maxTables_PrivateRoom;
    // Without a maximum the table lets a player bring all his chips in the room.
    const bool noMax = t.maxBuyIn <= 0;
    // The cap is worked out once, from the account's chips at this moment, and is at least the
    // minimum buy-in. With a minimum of 4000, 3000 chips give 300000 hundredths, while 10 chips
    // give only 1000 and so the cap becomes 4000.
    if (noMax) {
        const DevRoomsMembers::Member* me = m_members.member(roomID, m_account.playerID);
        t.maxBuyIn = std::max(t.minBuyIn, qint64(std::llround((me ? me->amount : 0) * 100)));
    }
    DevTable* table = openTable(roomID, t);
    if (!table)
        return LobbyDialogMessage::createRingGame__internalErrorAdding;
    r->tables.append(table);
    // Remembered so that the table's row shows 0 for the maximum and not the figure computed
    // above.
    if (noMax)
        r->noMaxBuyIn.insert(t.tableID);
    // The room's lobbies (the host's among them) hear of the new table.
    PayloadBuilder p(Move::s_pushRingGameTableAddition);
    writeRingRowOf(p, *r, *table);
    const QByteArray added = p.compressedPayload();
    // The connection that asked gets the new row even if it has not subscribed to the room's
    // tables, and gets it once if it has.
    QList<int> to = viewersOf(roomID);
    if (!to.contains(c))
        to.append(c);
    for (int viewer : to)
        m_send(viewer, added);
    return 0;
}

// Opens a table and ties it to its room, or returns null without a trace in the room; the caller
// adds it to the room's list. The hooks keep the room's id and not a Room pointer, because the
// rooms can move in memory when m_rooms grows.
DevTable* DevRooms::openTable(qint32 roomID, const DevTableSetup& t)
{
    DevTable* table = m_addTable(t);
    if (!table)
        return nullptr;
    // Gives the table the player's chip balance itself, looked up afresh at each call. It is null
    // when playerOf is not set or the player is no member.
    table->purse = [this, roomID](int c) { return playerOf ? chipsOf(roomID, playerOf(c)) : nullptr; };
    // The order matters: the pot feeds the jackpots first, then the viewers get the table's
    // figures, and only then may the table close. The bad beat is arranged one hand ahead, when
    // the number of the coming hand is a multiple of BAD_BEAT_EVERY_HANDS.
    table->onHandEnd = [this, roomID, table] {
        m_games.feed(roomID, table->setup().gameTypeID, table->lastPot());
        if (const Room* r = room(roomID))
            for (int c : viewersOf(roomID))
                for (const QByteArray& p : table->figuresPayloads(r->wire.roomTypeID, roomID))
                    m_send(c, p);
        // A close asked for during the hand is carried out now. The return keeps a closed table
        // from being set up for another hand.
        if (m_closing.contains(table)) {
            closeRingTable(roomID, table);
            return;
        }
        // The room's seeded hands: every so many, the next deals a bad beat.
        if (qint64(table->handNumber() + 1) % DevRoomsGames::BAD_BEAT_EVERY_HANDS == 0)
            m_games.rigBadBeat(roomID, *table);
    };
    table->onShowdown = [this, roomID, table](const DevTable::Showdown& shown) { m_games.showdown(roomID, *table, shown); };
    // The handler already on the table is kept and run first. Assigning the new one alone would
    // silence whoever installed it.
    const std::function<void()> listed = table->onSeatsChanged;
    table->onSeatsChanged = [this, roomID, listed] {
        if (listed)
            listed();
        pushChipsOf(roomID);
    };
    return table;
}

// Adds one invitation and announces it to the given connections. Host and game share the index n,
// which runs 0, 1, 2 and starts again: the first call makes Marta's Thursday Game and the fourth
// makes another of that name under a new room id. The invitation is stored even when the list of
// connections is empty.
void DevRooms::inviteNow(const QList<int>& connections)
{
    // Other hosts' rooms, one after the other.
    static const char* const hosts[] = { "Marta", "Jonas", "Priya" };
    static const char* const games[] = { "Thursday Game", "Late Table", "Weekend Cup" };
    const int n = m_invitationsSent++ % 3;
    Room r;
    r.wire.roomTypeID = G::ROOM_TYPE____PRIVATE_ROOM;
    r.wire.roomID = m_nextRoomID++;
    r.wire.roomName = QStringLiteral("%1's %2").arg(QString::fromLatin1(hosts[n]), QString::fromLatin1(games[n]));
    r.wire.dateCreated = now() - DAY;
    r.wire.dateExpires = now() + 6 * DAY;
    r.wire.goldJoin = 5;
    r.roleID = G::ROOM_ROLE_PLAYER;
    m_members.addMadeUpRoom(r.wire.roomTypeID, r.wire.roomID, G::ROOM_ROLE_PLAYER, 0);
    m_invites.append({ m_nextInviteID++, r });
    // The room id goes ahead of the full room record. The bytes are the same for everyone, so they
    // are built once.
    PayloadBuilder p(Move::s_privateRooms_invitedNotification);
    p.i32(r.wire.roomID);
    writeRoom(p, wire(r));
    const QByteArray notice = p.compressedPayload();
    for (int c : connections)
        m_send(c, notice);
}

// Makes a scripted player join an open room the account hosts and returns his name. It returns an
// empty string, changing nothing, when there is no such room, the name is already a member's or no
// scripted name is free. Room 0 stands for a hosted private room, not a league; as the loop runs
// on, the last match in m_rooms wins.
QString DevRooms::joinNow(qint32 roomID, const QString& nickname)
{
    Room* r = nullptr;
    for (Room& x : m_rooms)
        if (!x.closed && x.roleID == G::ROOM_ROLE_HOST && (roomID == 0 ? x.wire.roomTypeID == G::ROOM_TYPE____PRIVATE_ROOM
                                                                        : x.wire.roomID == roomID))
            r = &x;
    const auto* members = r ? m_members.membersOf(r->wire.roomID) : nullptr;
    // A newcomer of that name, or the next of the scripted players who is none yet.
    static const char* const names[] = { "Nadia", "Oskar", "Pilar", "Quinn", "Rafa", "Sven", "Tilda" };
    QString who = nickname;
    const auto isMember = [&](const QString& name) {
        return members && std::any_of(members->cbegin(), members->cend(), [&](const auto& m) { return m.nickname == name; });
    };
    // The search starts at the number of joins so far and wraps round the seven names. After two
    // joins it tries Pilar first, and after seven Nadia again. If all are members, the name stays
    // empty and the join is refused below.
    for (int i = 0; who.isEmpty() && i < int(std::size(names)); ++i)
        if (const QString name = QString::fromLatin1(names[(m_joiners + i) % std::size(names)]); !isMember(name))
            who = name;
    if (!r || who.isEmpty() || isMember(who))
        return {};
    // Counted only for joins that happen, and before the id is formed, so the first newcomer is
    // player 3001.
    ++m_joiners;
    m_members.join(r->wire.roomID, 3000 + m_joiners, who);
    // Counted after the join, so the newcomer is included.
    const qint32 count = qint32(m_members.membersOf(r->wire.roomID)->size());
    const qint32 id = r->wire.roomID;
    const bool league = r->wire.roomTypeID == G::ROOM_TYPE____LEAGUE;
    // Each new member raises a league's pot, and its viewers are sent the new pot; viewers of a
    // private room are sent the name and the member count instead.
    if (league)
        r->wire.leaguePot += LEAGUE_POT_PER_MEMBER;
    const QByteArray joined = PayloadBuilder(Move::s_privateRooms_playerJoinedRoom).i32(id).i32(count).str(who).payload();
    const QByteArray pot = PayloadBuilder(Move::s_leagues_leaguePot_update).i32(r->wire.roomTypeID).i32(id)
                               .money(r->wire.leaguePot).payload();
    for (int c : viewersOf(id))
        m_send(c, league ? pot : joined);
    return who;
}

// Takes a table out of its room for good. It runs at once between hands or from onHandEnd, and
// does nothing more than drop the closing mark if the room has closed or no longer lists the
// table.
void DevRooms::closeRingTable(qint32 roomID, DevTable* table)
{
    m_closing.remove(table);
    Room* r = room(roomID);
    if (!r || !r->tables.contains(table))
        return;
    // A copy, so the ids stay usable for the messages after table->close().
    const DevTableSetup s = table->setup();
    // Its watchers are told, the people's chips go back to the room, and the
    // room's lobbies lose the row.
    table->toWatchers(PayloadBuilder(Move::s_tableClosed).i32(s.gameTypeID).i32(s.gameTourneyID).i32(s.tableID).boolean(true)
                          .payload());
    // Unlisted before it closes, so onTables() no longer counts its stacks. The chips are pushed
    // last, when they are back in the room.
    r->tables.removeOne(table);
    r->noMaxBuyIn.remove(s.tableID);
    table->close();
    for (int c : viewersOf(roomID))
        m_send(c, PayloadBuilder(Move::s_pushRingGameTableRemove).i32(r->wire.roomTypeID).i32(roomID).i32(s.tableID).payload());
    pushChipsOf(roomID);
}

// Only the first table of each open room is set up. Returns how many rooms accepted it.
int DevRooms::badBeatNextHand()
{
    int rigged = 0;
    for (const Room& r : std::as_const(m_rooms))
        if (!r.closed && !r.tables.isEmpty() && m_games.rigBadBeat(r.wire.roomID, *r.tables.first()))
            ++rigged;
    return rigged;
}

// What a connection has at the room's tables, in whole chips. The sum is kept in integer
// hundredths and divided once at the end, so 15000 and 9050 give exactly 240.5. A negative stack
// counts as zero.
double DevRooms::onTables(int c, const Room& r) const
{
    qint64 hundredths = 0;
    for (const DevTable* t : r.tables)
        hundredths += std::max<qint64>(0, t->stackOf(c));
    return double(hundredths) / 100;
}

// m_viewers is kept by connection, so finding a room's viewers means going through all of them. An
// entry is made by subscribing to a room's ring games and removed with c_removeViewSubscriptions.
QList<int> DevRooms::viewersOf(qint32 roomID) const
{
    QList<int> out;
    for (auto it = m_viewers.cbegin(); it != m_viewers.cend(); ++it)
        if (it.value().contains(roomID))
            out.append(it.key());
    return out;
}

// Sends each viewer his own two figures, the chips in the room and those at its tables. A viewer
// without a member's balance is sent 0 for the first, and a closed room sends nothing.
void DevRooms::pushChipsOf(qint32 roomID)
{
    const Room* r = nullptr;
    for (const Room& x : std::as_const(m_rooms))
        if (x.wire.roomID == roomID && !x.closed)
            r = &x;
    if (!r)
        return;
    for (int c : viewersOf(roomID)) {
        const double* chips = playerOf ? chipsOf(roomID, playerOf(c)) : nullptr;
        m_send(c, PayloadBuilder(Move::s_privateRooms_miniStats).i32(roomID).money(chips ? *chips : 0)
                      .money(onTables(c, *r)).payload());
    }
}

// The pointer leads into the members' store, so writing through it changes the balance. Callers
// fetch it for each use and don't keep it. Player 0 gives null without a lookup.
double* DevRooms::chipsOf(qint32 roomID, qint32 playerID)
{
    DevRoomsMembers::Member* m = playerID != 0 ? m_members.member(roomID, playerID) : nullptr;
    return m ? &m->amount : nullptr;
}

// Tables of closed rooms are included, since closing a room leaves its list of tables as it is;
// tablesOf() skips them.
QList<DevTable*> DevRooms::allTables() const
{
    QList<DevTable*> out;
    for (const Room& r : m_rooms)
        out += r.tables;
    return out;
}

// The stored room carries no address; it is asked for at each send and put on a copy.
WireRoom DevRooms::wire(const Room& r) const
{
    WireRoom w = r.wire;
    w.ipPort = m_ipPort();
    return w;
}

// A closed room stays in m_rooms but is not found here, so requests treat it like an unknown one.
// The pointer must not be kept across an append to m_rooms, which may move the rooms.
DevRooms::Room* DevRooms::room(qint32 roomID)
{
    for (Room& r : m_rooms)
        if (r.wire.roomID == roomID && !r.closed)
            return &r;
    return nullptr;
}

DevTable* DevRooms::table(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID) const
{
    for (const Room& r : m_rooms)
        for (DevTable* t : r.tables) {
            const DevTableSetup& s = t->setup();
            if (s.gameTypeID == gameTypeID && s.gameTourneyID == gameTourneyID && s.tableID == tableID)
                return t;
        }
    return nullptr;
}

QList<DevTable*> DevRooms::tablesOf(qint32 roomID) const
{
    for (const Room& r : m_rooms)
        if (r.wire.roomID == roomID && !r.closed)
            return r.tables;
    return {};
}

// The count goes ahead of the rooms, so the open ones are gathered first. Each room is followed by
// the account's role in it.
void DevRooms::sendList(int c)
{
    PayloadBuilder p(Move::s_privateRooms_getList_both);
    QList<const Room*> open;
    for (const Room& r : m_rooms)
        if (!r.closed)
            open.append(&r);
    p.i32(qint32(open.size()));
    for (const Room* r : open)
        writeRoom(p, wire(*r)).i32(r->roleID);
    p.str(INVITE_CODE).i32(qint32(m_invites.size()));
    m_send(c, p.compressedPayload());
}

void DevRooms::sendLobby(int c, const Room& r)
{
    // The chips and the members' count are the members' store's, the gold the
    // account's; his chips on the room's tables are what he has at them.
    const auto* members = m_members.membersOf(r.wire.roomID);
    double chips = 0;
    if (members)
        for (const DevRoomsMembers::Member& m : *members)
            if (m.playerID == m_account.playerID)
                chips = m.amount;
    // A room without a members' list is shown with one member.
    m_send(c, viewLobbyPayload(wire(r), r.roleID, members ? qint32(members->size()) : 1, chips,
        m_wallets().of(m_account.playerID).gold, onTables(c, r)));
}

void DevRooms::writeRingRowOf(PayloadBuilder& p, const Room& r, const DevTable& t) const
{
    const DevTableSetup& s = t.setup();
    // The money figures go out in hundredths. A table opened without a maximum sends 0 there, and
    // a turn time that is not positive is sent as 20 seconds.
    writeRingRow(p, r.wire.roomTypeID, r.wire.roomID, s.gameTypeID, s.tableID, s.name, s.seats, double(s.smallBlind),
        double(s.bigBlind), double(s.minBuyIn), r.noMaxBuyIn.contains(s.tableID) ? 0 : double(s.maxBuyIn), t.seatedCount(),
        m_ipPort(),
        { s.rakePercent, double(s.rakeCap), s.turnSeconds > 0 ? s.turnSeconds : 20, s.turnSeconds2 > 0 ? s.turnSeconds2 : 20 });
    p.boolean(false);
}

void DevRooms::sendRingList(int c, const Room& r)
{
    PayloadBuilder p(Move::s_pushRingGameTableList);
    p.i32(r.wire.roomTypeID).i32(r.wire.roomID).i32(qint32(r.tables.size()));
    for (DevTable* t : r.tables)
        writeRingRowOf(p, r, *t);
    m_send(c, p.compressedPayload());
}

void DevRooms::sendSitnGos(int c, const Room& r)
{
    PayloadBuilder p(Move::s_pushT_List);
    p.i32(r.wire.roomTypeID).i32(r.wire.roomID).boolean(true);
    // The count must equal the rows that follow: the room's own seeded one, if it is still on, and
    // those writeRows() adds.
    p.i32((r.hasSitnGo ? 1 : 0) + m_tourneys->count(r.wire.roomTypeID, r.wire.roomID, true));
    // The 3 entrants and 6 seats, like the id and the name, must agree with what the constructor
    // gave seedEntrants() for this room.
    if (r.hasSitnGo)
        writeTourneyRow(p, r.wire.roomTypeID, r.wire.roomID, 1, r.wire.roomID * 10 + 1, G::SIT_N_GO_HOLDEM_NO_LIMIT,
            G::REGISTERING, QStringLiteral("Home Turbo Sit & Go"), 3, 6, 0);
    m_tourneys->writeRows(p, r.wire.roomTypeID, r.wire.roomID, true);
    m_send(c, p.compressedPayload());
}

// Returns true when some part of the rooms has dealt with the frame, and false to leave it to the
// server. The first taker ends the search, so the order of the calls decides who answers.
bool DevRooms::handle(int c, const ScriptedGameServer::Frame& f)
{
    if (f.welcome)
        return false;
    // These two see each frame but the welcome, so they come before any handler that could return
    // early.
    m_members.follow(f);
    m_agents.follow(f);
    if (m_reports.handle(c, f))
        return true;
    if (m_leagues.handle(c, f) || m_cashier->handle(c, f))
        return true;
    try {
        if (m_tourneys->handle(c, f))
            return true;
        // One reader is passed along the whole chain with the id already read. A handler that
        // declines must leave it untouched, or the next one would read its fields from the wrong
        // place.
        WireReader in(f.payload);
        const qint32 id = in.readInt();
        return m_agents.answer(c, id, in) || m_search.answer(c, id, in) || m_endedCashier->answer(c, id, in)
            || answerSettings(c, id, in) || answer(c, id, in);
    } catch (const DecodeError&) {
        return false; // the server logs what it can't read
    }
}

// Fields are read by position, so a readInt() whose result is dropped is still needed to reach the
// next one. True also covers requests that get no reply, such as a view of an unknown room.
bool DevRooms::answer(int c, qint32 id, WireReader& in)
{
    if (m_members.answer(c, id, in))
        return true;
    switch (id) {
    case Move::c_privateRooms_getList_both:
        sendList(c);
        return true;
    case Move::c_privateRooms_viewFinished_list_both:
        m_send(c, PayloadBuilder(Move::s_privateRooms_viewFinished_list_both).i32(0).compressedPayload());
        return true;
    case Move::c_privateRooms_createNewRoom_query: {
        in.readInt();
        const qint32 type = in.readInt();
        // What the account's wallet holds, and what each kind of room costs.
        PayloadBuilder p(Move::s_privateRooms_createNewRoom_query);
        p.i32(type).money(m_wallets().of(m_account.playerID).gold).i32(qint32(std::size(TEMPLATES)));
        for (const RoomTemplate& t : TEMPLATES)
            p.i32(t.id).i32(type).str(QString::fromLatin1(t.name)).money(t.create).money(t.join).money(t.hand)
                .money(t.tourney).f64(t.lifeMs).boolean(t.canRake);
        m_send(c, p.compressedPayload());
        return true;
    }
    case Move::c_privateRooms_createNewRoom: {
        const qint32 player = in.readInt();
        Room r;
        r.wire.roomTypeID = in.readInt();
        r.wire.roomName = in.readString();
        in.readDouble(); // host tax
        const qint32 templateID = in.readInt();
        const qint32 payouts = in.readInt();
        // The elements of a braced list are evaluated from left to right, so the integer is read
        // before its double. As plain function arguments their order would not be fixed. At most
        // 100 pairs are taken, whatever count the message gives.
        for (qint32 i = 0; i < payouts && i < 100; ++i)
            r.wire.payouts.append({ in.readInt(), in.readDouble() });
        r.wire.isHostPayGoldForPlayers = in.readBool();
        const RoomTemplate* kind = nullptr;
        for (const RoomTemplate& t : TEMPLATES)
            if (t.id == templateID)
                kind = &t;
        if (!kind) {
            m_send(c, PayloadBuilder(Move::s_lobbyDialogMessageID).i32(LobbyDialogMessage::createNewRoom___templateNotFound).payload());
            return true;
        }
        // The room is paid for from the account's gold.
        double& gold = m_wallets().of(player).gold;
        // A reference into the wallet, so the subtraction below is the payment itself. When the
        // price doesn't fit, the client is told both price and balance and the gold stays as it
        // was.
        if (!fitsIn(kind->create, gold)) {
            m_send(c, PayloadBuilder(Move::s_goldInsufficientToCreatePrivateRoom).money(kind->create).money(gold).payload());
            return true;
        }
        // Everything that can refuse the request lies behind, so a refused one costs no gold and
        // uses up no room id. The other prices are copied onto the room, which keeps no link to
        // its template.
        gold -= kind->create;
        r.wire.goldCreate = kind->create;
        r.wire.goldJoin = kind->join;
        r.wire.goldHand = kind->hand;
        r.wire.goldTourney = kind->tourney;
        r.wire.roomID = m_nextRoomID++;
        r.wire.dateCreated = now();
        r.wire.dateExpires = now() + kind->lifeMs;
        r.roleID = G::ROOM_ROLE_HOST;
        m_rooms.append(r);
        // Creates the members' list that the lobby, the joins and the chips of the new room rely
        // on.
        m_members.addRoom(r.wire.roomTypeID, r.wire.roomID);
        m_send(c, PayloadBuilder(Move::s_privateRooms_createNewRoom_response).boolean(true).i32(r.wire.roomID).payload());
        return true;
    }
    case Move::c_privateRooms_view2: {
        in.readInt();
        in.readInt();
        if (const Room* r = room(in.readInt()))
            sendLobby(c, *r);
        return true;
    }
    case Move::c_updateViewSubscription_Tournaments: {
        in.readInt();
        const qint32 type = in.readInt();
        // Only private rooms and leagues are answered here; for any other type false lets the
        // server answer.
        if (type != G::ROOM_TYPE____PRIVATE_ROOM && type != G::ROOM_TYPE____LEAGUE)
            return false;
        m_tourneys->sendList(c, type, in.readInt(), false);
        return true;
    }
    case Move::c_updateViewSubscription_RingGames:
    case Move::c_updateViewSubscription_SitnGoes: {
        // The rooms answer their own subscriptions; the public lobby's stay with the server.
        in.readInt();
        const qint32 type = in.readInt();
        const qint32 roomID = in.readInt();
        if (type != G::ROOM_TYPE____PRIVATE_ROOM && type != G::ROOM_TYPE____LEAGUE)
            return false;
        if (const Room* r = room(roomID)) {
            if (id == Move::c_updateViewSubscription_RingGames) {
                // Only the ring games' subscription records the connection as a viewer. From then
                // on it gets the room's chips, joins, table additions and removals.
                m_viewers[c].insert(roomID);
                sendRingList(c, *r);
            } else {
                sendSitnGos(c, *r);
            }
        }
        return true;
    }
    case Move::c_privateroom_searchInvite_host_getUnanswered: {
        in.readInt();
        const qint32 type = in.readInt();
        const qint32 roomID = in.readInt();
        const Room* r = room(roomID);
        // One request waits in an open room that the account hosts and that has at least one ring
        // table; otherwise the answer is 0.
        const qint32 waiting = r && r->roleID == G::ROOM_ROLE_HOST && !r->tables.isEmpty() ? 1 : 0;
        m_send(c, PayloadBuilder(Move::s_privateroom_searchInvite_host_getUnanswered).i32(type).i32(roomID).i32(waiting).payload());
        return true;
    }
    case Move::c_privateRooms_getPreviouslyInvitedPlayers: {
        in.readInt();
        in.readInt();
        const qint32 roomID = in.readInt();
        const Room* r = room(roomID);
        PayloadBuilder p(Move::s_privateRooms_getPreviouslyInvitedPlayers);
        p.i32(roomID).i32(r ? 1 : 0).i32(0).i32(25).i32(r ? 1 : 0);
        if (r)
            p.i32(2001).str(QStringLiteral("Marta")).str(QString()).f64(now() - DAY).str(QStringLiteral("MARTA1"))
                .i32(roomID).str(r->wire.roomName);
        m_send(c, p.compressedPayload());
        return true;
    }
    // Looking a code up and inviting with it share the check and the reply, but only the lookup
    // echoes the code. The player's id is 2000 plus the character code of the last character, so
    // MARTA1 gives 2000 + 49 = 2049; back() is reached only with a known code, which is not empty.
    // The delayed join has m_later as its context object, so it is dropped if that is destroyed
    // first.
    case Move::c_privateRooms_inviteCodeQuery:
    case Move::c_privateRooms_invite: {
        in.readInt();
        in.readInt();
        const qint32 roomID = in.readInt();
        const QString code = in.readString().trimmed().toUpper();
        const QString nickname = codes().value(code);
        if (nickname.isEmpty()) {
            // invite___playerWithThatCodeNotFound
            m_send(c, PayloadBuilder(Move::s_lobbyDialogMessageID).i32(33).payload());
            return true;
        }
        PayloadBuilder p(id == Move::c_privateRooms_inviteCodeQuery ? Move::s_privateRooms_inviteCodeQuery
                                                                    : Move::s_privateRooms_inviteSentReply);
        p.i32(roomID);
        if (id == Move::c_privateRooms_inviteCodeQuery)
            p.str(code);
        writePlayerInfo(p, 2000 + int(code.back().unicode()), nickname);
        m_send(c, p.compressedPayload());
        // Invited, the scripted player takes it up a moment later.
        if (id == Move::c_privateRooms_invite)
            QTimer::singleShot(JOIN_DELAY_MS, &m_later, [this, roomID, nickname] { joinNow(roomID, nickname); });
        return true;
    }
    case Move::c_privateRooms_getInvites_both: {
        PayloadBuilder p(Move::s_privateRooms_getInvites_both);
        p.i32(qint32(m_invites.size()));
        for (const auto& inv : std::as_const(m_invites)) {
            writeInvite(p, inv.first, inv.second.wire.roomID, 2003, m_account.playerID, QStringLiteral("Priya"),
                m_account.nickname, now() - 3600e3);
            writeRoom(p, wire(inv.second));
        }
        p.str(INVITE_CODE);
        m_send(c, p.compressedPayload());
        return true;
    }
    // Both requests find the invitation by id, take it out and echo it with its room. An unknown
    // id gets no reply.
    case Move::c_privateRooms_invite_accept:
    case Move::c_privateRooms_invite_delete: {
        in.readInt();
        const qint32 inviteID = in.readInt();
        for (int i = 0; i < m_invites.size(); ++i) {
            if (m_invites[i].first != inviteID)
                continue;
            // The price is settled before the invitation is taken out, so the break on too little
            // gold leaves it in the list for another try. Deleting skips this and costs nothing.
            if (id == Move::c_privateRooms_invite_accept) {
                // Joining costs the room's gold; short of it, the invitation stays.
                double& gold = m_wallets().of(m_account.playerID).gold;
                const double price = m_invites[i].second.wire.goldJoin;
                if (!fitsIn(price, gold)) {
                    m_send(c, PayloadBuilder(Move::s_goldInsufficientToJoinPrivateRoom).money(price).money(gold).payload());
                    break;
                }
                gold -= price;
            }
            // Copied out, because takeAt() removes the entry; the loop ends after this, so the
            // shifted indexes don't matter. On accepting, the room joins m_rooms before the reply
            // goes out, and its members' list exists since the invitation was made.
            const Room r = m_invites.takeAt(i).second;
            PayloadBuilder p(id == Move::c_privateRooms_invite_accept ? Move::s_privateRooms_invite_accept
                                                                      : Move::s_privateRooms_invite_delete);
            writeInvite(p, inviteID, r.wire.roomID, 2003, m_account.playerID, QStringLiteral("Priya"),
                m_account.nickname, now() - 3600e3);
            writeRoom(p, wire(r));
            if (id == Move::c_privateRooms_invite_accept)
                m_rooms.append(r);
            m_send(c, p.compressedPayload());
            break;
        }
        return true;
    }
    case Move::c_privateRooms_closeRoom: {
        in.readInt();
        in.readInt();
        const qint32 roomID = in.readInt();
        Room* r = room(roomID);
        if (r && r->roleID != G::ROOM_ROLE_HOST) {
            // Only the host closes his room.
            m_send(c, PayloadBuilder(Move::s_lobbyDialogMessageID).i32(LobbyDialogMessage::pr____notHost).payload());
            return true;
        }
        if (r) {
            // Marked first, so that while the tables close room() no longer finds it and
            // pushChipsOf() sends nothing for it. The chips can still be returned, since chipsOf()
            // asks the members' store and not the room.
            r->closed = true;
            // Its players' chips go back to the room's cashier.
            for (DevTable* t : std::as_const(r->tables))
                t->close();
            m_send(c, PayloadBuilder(Move::s_privateRooms_roomClosed).i32(roomID).payload());
        }
        return true;
    }
    case Move::c_privateRooms_closeRingGameTable: {
        in.readInt();
        const qint32 gameTypeID = in.readInt();
        in.readInt(); // room type
        Room* r = room(in.readInt());
        const qint32 tableID = in.readInt();
        DevTable* t = nullptr;
        if (r)
            for (DevTable* x : std::as_const(r->tables))
                if (x->setup().tableID == tableID && x->setup().gameTypeID == gameTypeID)
                    t = x;
        const auto dialog = [&](qint32 code) { m_send(c, PayloadBuilder(Move::s_lobbyDialogMessageID).i32(code).payload()); };
        // Closing a table is the host's alone, though a sub-host may add one. An unknown room gets
        // the same answer.
        if (!r || r->roleID != G::ROOM_ROLE_HOST) {
            dialog(LobbyDialogMessage::pr____notHost);
            return true;
        }
        if (!t) {
            dialog(LobbyDialogMessage::pr____gameShuttingDown_Fail_gameNotFound);
            return true;
        }
        // It closes once its hand is over, at once between hands.
        dialog(LobbyDialogMessage::closeRingGameTable____tableIsClosing);
        // The mark is set before the check: if a hand is running, onHandEnd finds it there and
        // closes the table then.
        m_closing.insert(t);
        if (t->isBetweenHands())
            closeRingTable(r->wire.roomID, t);
        return true;
    }
    case Move::c_removeViewSubscriptions: {
        in.readInt();
        in.readInt(); // room type
        // Ends the pushes for one room only; the connection's other rooms stay subscribed.
        const auto it = m_viewers.find(c);
        if (it != m_viewers.end())
            it->remove(in.readInt());
        return true;
    }
    // What is left may still concern the rooms' games, and their answer decides whether the server
    // gets the message.
    default:
        return m_games.handle(c, id, in);
    }
}

} // namespace felt::test
