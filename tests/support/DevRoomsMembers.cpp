/*
 * Keeps the dev rooms' members in memory and answers the messages that list or change them. Rooms
 * enter m_rooms through the constructor, addMadeUpRoom, addRoom or join, and room() and member()
 * find them again by id. answer() reads a request, changes the stored member and replies from the
 * same store, so the next list shows the change. add, take and cashedOut keep a member's totals
 * and history in step, while seeding then overwrites the balances to leave room for wins and
 * losses at the tables. follow() only listens: it copies an agent assignment into the member and
 * sends nothing.
 */
#include "DevRoomsMembers.h"

#include "DevDice.h"
#include "DevWallets.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"

#include <QDateTime>

#include <cmath>

namespace felt::test {

namespace {
using G = GameConstants;
// Milliseconds since the epoch, held as a double so that DAY and HOUR offsets can be subtracted
// directly.
double now() { return double(QDateTime::currentMSecsSinceEpoch()); }


// Chips, agent and ban stay at Member's defaults: no chips, agent -1, not banned.
DevRoomsMembers::Member person(qint32 playerID, const QString& nickname, qint32 roleID)
{
    DevRoomsMembers::Member m;
    m.playerID = playerID;
    m.nickname = nickname;
    m.roleID = roleID;
    return m;
}
} // namespace

DevRoomsMembers::DevRoomsMembers(int serverId, const DevAccount& account, Send send)
    : m_account(account)
    , m_send(std::move(send))
{
    // The clock is read once, so the gaps between all the seeded dates are exact.
    const double t = now();
    const qint32 base = serverId * 1000;
    // Chips in by the days ago they came, then what each holds now; the
    // cash-outs the cashier approved are written in by the cashier.
    struct Seed {
        Member m;
        QList<QPair<int, double>> adds;
        double amount;
    };
    // Kept as a plain copy for her id and name further down; underAgent takes its member by value,
    // so the agent and rake go only into the copy that is seeded.
    Member marta = person(2001, QStringLiteral("Marta"), G::ROOM_ROLE_SUB_HOST);
    const auto underAgent = [](Member m, qint32 agentID, const QString& name, double rake) {
        m.agentID = agentID;
        m.agentName = name;
        m.rake = rake;
        return m;
    };
    Member banned = person(2104, QStringLiteral("Viktor"), G::ROOM_ROLE_PLAYER);
    banned.banned = true;
    const QList<Seed> home = {
        { person(account.playerID, account.nickname, G::ROOM_ROLE_HOST), { { 20, 5000 } }, 5000 },
        // The agents are those of the dev agents' list.
        { underAgent(marta, base + 301, QStringLiteral("North Table Crew"), 412.5), { { 19, 8000 }, { 11, 7000 }, { 4, 5000 } },
            15000 },
        { underAgent(person(2002, QStringLiteral("Jonas"), G::ROOM_ROLE_PLAYER), base + 301, QStringLiteral("North Table Crew"),
              96),
            { { 18, 6000 }, { 9, 6000 } }, 9000 },
        { underAgent(person(2003, QStringLiteral("Priya"), G::ROOM_ROLE_PLAYER), base + 302,
              QStringLiteral("Late Night Regulars"), 305.75),
            { { 15, 3000 } }, 4210.5 },
        { banned, { { 17, 3000 } }, 0 },
    };
    Room r;
    r.roomID = base + 1;
    for (const Seed& s : home) {
        Member m = s.m;
        // Each seed lists its chips from the longest ago to the latest, because add() appends and
        // the history must stay oldest first.
        for (const auto& [days, amount] : s.adds)
            add(m, amount, t - days * DAY);
        r.members.append(m);
    }
    // Marta, as sub-host, passed 2,000 on to Priya; chips were taken from Viktor when he was banned.
    add(r.members[3], 2000, t - 6 * DAY, marta.playerID, marta.nickname);
    take(r.members[4], 1000, t - 3 * DAY);
    // The adds and takes above also moved the balances, so the amounts are set last. Priya got
    // 3,000 and 2,000, which leaves totalAdded at 5,000, yet she holds 4,210.5; the rest went at
    // the tables or into her pending cash-out.
    for (int i = 0; i < home.size(); ++i)
        r.members[i].amount = home[i].amount;
    m_rooms.append(r);

    Room friends;
    friends.roomID = base + 2;
    friends.members = { person(2201, QStringLiteral("Hanna"), G::ROOM_ROLE_HOST),
        person(2202, QStringLiteral("Theo"), G::ROOM_ROLE_SUB_HOST),
        person(account.playerID, account.nickname, G::ROOM_ROLE_SUB_HOST),
        person(2203, QStringLiteral("Jonas"), G::ROOM_ROLE_PLAYER) };
    // 1,500 came in and 1,200 is left: the 300 between them is the account's approved cash-out
    // below.
    add(friends.members[2], 1500, t - 10 * DAY);
    friends.members[2].amount = 1200;
    m_rooms.append(friends);

    // Both rooms must be in m_rooms by now, since the loop below looks the members up there. The
    // local r and friends are copies from here on, and changing them would no longer reach the
    // store.
    m_cashouts = {
        { 601, 2002, r.roomID, 1500, t - 2 * HOUR, 0, 0, 0, QStringLiteral("Jonas"), 0, 0 },
        { 602, 2003, r.roomID, 402.5, t - 1 * HOUR, 0, 0, 0, QStringLiteral("Priya"), 0, 0 },
        { 598, 2001, r.roomID, 2500, t - 30 * HOUR, t - 29 * HOUR, 0, 0, QStringLiteral("Marta"), 0, 0 },
        { 597, 2104, r.roomID, 800, t - 50 * HOUR, 0, t - 49 * HOUR, 0, QStringLiteral("Viktor"), 0, 0 },
        { 595, 2002, r.roomID, 4000, t - 170 * HOUR, t - 168 * HOUR, 0, 0, QStringLiteral("Jonas"), 0, 0 },
        { 611, account.playerID, friends.roomID, 300, t - 26 * HOUR, t - 25 * HOUR, 0, 0, account.nickname, 0, 0 },
    };
    // What was approved left the members' chips then: their histories say so.
    for (const WireCashout& w : std::as_const(m_cashouts))
        if (w.approvalDate > 0)
            if (Member* m = member(w.roomID, w.playerID))
                cashedOut(*m, w.amount, w.approvalDate);
}

// Nothing checks for a room with the same id. room() returns the first match, so a second one
// would never be found; the id has to be new.
void DevRoomsMembers::addRoom(qint32 roomTypeID, qint32 roomID)
{
    Room r;
    r.roomTypeID = roomTypeID;
    r.roomID = roomID;
    r.members = { person(m_account.playerID, m_account.nickname, G::ROOM_ROLE_HOST) };
    m_rooms.append(r);
}

// Builds the room from dice seeded by its id, so the same id gives the same balances and events,
// with only the dates moving along with the clock. The draws depend on their order: one more draw
// in the middle changes every value after it.
void DevRoomsMembers::addMadeUpRoom(qint32 roomTypeID, qint32 roomID, qint32 accountRoleID, double accountChips)
{
    const double t = now();
    DevDice d(roomID);
    Room r;
    r.roomTypeID = roomTypeID;
    r.roomID = roomID;
    // The account falls back to its user name when it has no nickname, so the lists never lose a
    // name that is known.
    Member me = person(m_account.playerID, m_account.nickname.isEmpty() ? m_account.user : m_account.nickname, accountRoleID);
    add(me, accountChips, t - HISTORY_DAYS * DAY);
    r.members.append(me);
    for (int i = 0; i < madeUpPlayers().size(); ++i) {
        Member m = person(FIRST_MADE_UP_PLAYER + i, madeUpPlayers().at(i), i == 0 ? G::ROOM_ROLE_SUB_HOST : G::ROOM_ROLE_PLAYER);
        // The sub-host in the story is never the member himself.
        const int sub = i == 0 ? 1 : 0;
        // Each member has dice of his own for the history, apart from d, which draws the balances.
        // A longer or shorter story for one member leaves the others as they were.
        DevDice h(roomID * 31 + m.playerID);
        // Goes from the oldest day towards today in steps of one day or more. The hours added to a
        // date stay under half a day, so the dates only rise and the appended history is in order.
        for (int day = HISTORY_DAYS; day > 0; day -= 1 + h.upTo(3)) {
            const double date = t - day * DAY + h.upTo(12) * HOUR;
            const int type = h.upTo(3);
            const double amount = 100 * (1 + h.upTo(20));
            const bool bySubHost = h.upTo(4) == 0;
            if (type == 0)
                add(m, amount, date, bySubHost ? FIRST_MADE_UP_PLAYER + sub : -1, bySubHost ? madeUpPlayers().at(sub) : QString());
            else if (type == 1)
                cashedOut(m, amount, date);
            else
                take(m, amount, date, bySubHost ? FIRST_MADE_UP_PLAYER + sub : -1, bySubHost ? madeUpPlayers().at(sub) : QString());
        }
        // Replaces the balance the story left behind, which may even be below zero after several
        // takes. totalAdded and withdrawn keep the sums from the story.
        m.amount = d.chips(0, 3000);
        m.onTables = d.upTo(2) ? d.chips(0, 1500) : 0;
        m.rake = d.chips(5, 120);
        // Members 1, 4, 7 and so on are put under the first made-up player as their agent.
        if (i % 3 == 1) {
            m.agentID = FIRST_MADE_UP_PLAYER;
            m.agentName = madeUpPlayers().at(0);
        }
        r.members.append(m);
    }
    // One member exactly even: what came in is what he holds.
    Member& even = r.members[3];
    // Index 3 is the third made-up player, as the account sits at index 0, so the list needs at
    // least three names. With the history cleared, 1,000 came in and 600 plus 400 on tables makes
    // 1,000 again.
    even.history.clear();
    even.totalAdded = even.withdrawn = 0;
    add(even, 1000, t - 5 * DAY);
    even.amount = 600;
    even.onTables = 400;
    m_rooms.append(r);
}

namespace {
// The amount is written as a positive number whichever way the chips went; the type tells the
// direction.
WireTransfer transfer(const DevRoomsMembers::Member& m, qint32 type, double amount, double date)
{
    WireTransfer x;
    x.playerID = m.playerID;
    x.type = type;
    x.amount = amount;
    x.date = date;
    return x;
}
} // namespace

// Raises totalAdded along with the balance. The entry goes at the end, so callers must add in date
// order; subHostID stays -1 when the chips came from the room itself.
void DevRoomsMembers::add(Member& m, double amount, double date, qint32 subHostID, const QString& subHost)
{
    m.amount += amount;
    m.totalAdded += amount;
    WireTransfer x = transfer(m, G::HostToPlayerTransferType_ADD, amount, date);
    x.subHostID = subHostID;
    x.subHost = subHost;
    m.history.append(x);
}

// Leaves totalAdded alone, since that sum counts what ever came in. There is no floor at zero
// here: answer() checks the balance before it calls.
void DevRoomsMembers::take(Member& m, double amount, double date, qint32 subHostToID, const QString& subHostTo)
{
    m.amount -= amount;
    WireTransfer x = transfer(m, G::HostToPlayerTransferType_DELETE, amount, date);
    x.subHostToID = subHostToID;
    x.subHostTo = subHostTo;
    m.history.append(x);
}

void DevRoomsMembers::cashedOut(Member& m, double amount, double date)
{
    // The chips left the member's balance when he asked.
    m.withdrawn += amount;
    // Walks back past later entries, as an approval may be older than the newest transfer. With
    // entries dated 10, 20 and 30, a cash-out dated 20 lands between 20 and 30, after the one of
    // equal date.
    auto at = m.history.end();
    while (at != m.history.begin() && (at - 1)->date > date)
        --at;
    m.history.insert(at, transfer(m, G::HostToPlayerTransferType_CASHOUT_APPROVED, amount, date));
}

// The pointer leads into m_rooms and holds only until a room is appended there.
DevRoomsMembers::Room* DevRoomsMembers::room(qint32 roomID)
{
    for (Room& r : m_rooms)
        if (r.roomID == roomID)
            return &r;
    return nullptr;
}

const QList<DevRoomsMembers::Member>* DevRoomsMembers::membersOf(qint32 roomID) const
{
    for (const Room& r : m_rooms)
        if (r.roomID == roomID)
            return &r.members;
    return nullptr;
}

// Null when either the room or the player is unknown. The pointer is good until the room's member
// list or m_rooms grows, so use it at once and don't store it.
DevRoomsMembers::Member* DevRoomsMembers::member(qint32 roomID, qint32 playerID)
{
    if (Room* r = room(roomID))
        for (Member& m : r->members)
            if (m.playerID == playerID)
                return &m;
    return nullptr;
}

// Someone already in keeps his role, chips and stored nickname; the nickname passed in is then
// ignored. The reference lasts until the next join or new room.
DevRoomsMembers::Member& DevRoomsMembers::join(qint32 roomID, qint32 playerID, const QString& nickname)
{
    if (Member* m = member(roomID, playerID))
        return *m;
    Room* r = room(roomID);
    if (!r) {
        // An unknown room is made on the spot as a private room without a host, so the first to
        // join is a plain player.
        m_rooms.append(Room { G::ROOM_TYPE____PRIVATE_ROOM, roomID, {} });
        r = &m_rooms.last();
    }
    r->members.append(person(playerID, nickname, G::ROOM_ROLE_PLAYER));
    return r->members.last();
}

void DevRoomsMembers::sendChips(int c, const Room& r)
{
    PayloadBuilder p(Move::s_privateRoom_viewPlayerChips);
    p.i32(r.roomTypeID).i32(r.roomID).i32(qint32(r.members.size()));
    for (const Member& m : r.members)
        p.i32(r.roomTypeID).i32(r.roomID).i32(m.playerID).money(m.totalAdded).money(m.amount).str(m.nickname).i32(m.roleID);
    m_send(c, p.compressedPayload());
}

void DevRoomsMembers::sendBans(int c, const Room& r)
{
    PayloadBuilder p(Move::s_privateroom_ban_player_viewAll);
    // The account is left out of the rows, and the count is one less to match. This relies on the
    // account being a member of the room: five members in the hosted room give four rows.
    p.i32(r.roomTypeID).i32(r.roomID).i32(qint32(r.members.size() - 1));
    for (const Member& m : r.members)
        if (m.playerID != m_account.playerID)
            p.i32(r.roomTypeID).i32(r.roomID).i32(m.playerID).str(m.nickname).boolean(m.banned);
    m_send(c, p.compressedPayload());
}

void DevRoomsMembers::follow(const ScriptedGameServer::Frame& f)
{
    if (f.welcome)
        return;
    try {
        WireReader in(f.payload);
        if (in.readInt() != Move::c_privateRooms_agents_assignAgentToPlayer)
            return;
        in.readInt();
        in.readInt();
        const qint32 roomID = in.readInt();
        const qint32 agentID = in.readInt();
        // The player id is read last, after the room and the agent, and every read comes before
        // the first change, so a message cut short leaves the member as he was.
        Member* m = member(roomID, in.readInt());
        // An unset callback or an empty name means there is no such live agent, and the assignment
        // is passed over.
        const QString name = agentName ? agentName(roomID, agentID) : QString();
        if (m && !name.isEmpty()) {
            m->agentID = agentID;
            m->agentName = name;
        }
    } catch (const DecodeError&) {
    }
}

bool DevRoomsMembers::answer(int c, qint32 id, WireReader& in)
{
    // Ids are sorted out before anything is read, so that for a message that isn't the members'
    // the caller can hand the same reader on. A new case below must be listed here too, or it is
    // never reached.
    switch (id) {
    case Move::c_privateRooms_viewPlayers:
    case Move::c_privateRoom_viewPlayersAsHostWithAgent:
    case Move::c_privateRoom_viewPlayerChips2:
    case Move::c_privateroom_ban_player_viewAll:
    case Move::c_privateroom_ban_player_isBanned:
    case Move::c_privateroom_ban_player_banUnbanBoot:
    case Move::c_privateRooms_addChipsToPlayer:
    case Move::c_privateRooms_addChipsToPlayerAsSubHost:
    case Move::c_privateRooms_deleteChipsToPlayer:
    case Move::c_privateRooms_sub_host_grantRevoke:
    case Move::c_privateRooms_agents_reset:
        break;
    default:
        return false;
    }
    const qint32 sender = in.readInt();
    in.readInt(); // the room type
    // An unknown room counts as handled but gets no reply.
    Room* r = room(in.readInt());
    if (!r)
        return true;
    switch (id) {
    case Move::c_privateRooms_viewPlayers: {
        PayloadBuilder p(Move::s_privateRooms_viewPlayers);
        p.i32(r->roomID).i32(qint32(r->members.size()));
        // Numbers the rows to give each an id of its own within the list: room 1001 gets 10011,
        // 10012 and so on.
        qint32 n = 0;
        for (const Member& m : r->members)
            p.i32(r->roomID * 10 + ++n).i32(r->roomTypeID).i32(r->roomID).i32(m.playerID).i32(m.roleID).str(m.nickname)
                .str(QString()).money(m.amount).money(m.onTables);
        m_send(c, p.compressedPayload());
        break;
    }
    case Move::c_privateRoom_viewPlayersAsHostWithAgent: {
        PayloadBuilder p(Move::s_privateRoom_viewPlayersAsHostWithAgent);
        p.i32(r->roomTypeID).i32(r->roomID).i32(qint32(r->members.size()));
        for (const Member& m : r->members)
            p.i32(r->roomTypeID).i32(r->roomID).i32(m.playerID).money(m.totalAdded).money(m.amount).str(m.nickname)
                .i32(m.roleID).i32(m.agentID).str(m.agentName);
        m_send(c, p.compressedPayload());
        break;
    }
    case Move::c_privateRoom_viewPlayerChips2:
        sendChips(c, *r);
        break;
    case Move::c_privateroom_ban_player_viewAll:
        sendBans(c, *r);
        break;
    case Move::c_privateroom_ban_player_isBanned: {
        const qint32 who = in.readInt();
        // A player who isn't in the room is reported as not banned.
        const Member* m = member(r->roomID, who);
        m_send(c, PayloadBuilder(Move::s_privateroom_ban_player_isBanned).i32(r->roomTypeID).i32(r->roomID).i32(who)
                      .boolean(m && m->banned).payload());
        break;
    }
    case Move::c_privateroom_ban_player_banUnbanBoot: {
        Member* m = member(r->roomID, in.readInt());
        // Any value but zero sets the ban and zero lifts it. The member stays in the list either
        // way, the host can't be banned, and the full list goes back even when nothing changed.
        const bool ban = in.readInt() != 0;
        if (m && m->roleID != G::ROOM_ROLE_HOST)
            m->banned = ban;
        sendBans(c, *r);
        break;
    }
    case Move::c_privateRooms_addChipsToPlayer:
    case Move::c_privateRooms_addChipsToPlayerAsSubHost:
    case Move::c_privateRooms_deleteChipsToPlayer: {
        Member* m = member(r->roomID, in.readInt());
        // The wire carries hundredths: 12345 becomes 123.45, with any fraction of a hundredth
        // rounded off first.
        const double amount = std::round(in.readDouble()) / 100;
        const bool remove = id == Move::c_privateRooms_deleteChipsToPlayer;
        // A sub-host passes on chips of his own; the host's come from the room.
        Member* by = member(r->roomID, sender);
        const bool sub = id == Move::c_privateRooms_addChipsToPlayerAsSubHost;
        // The host may send all three messages; a sub-host only the one for passing chips on, so
        // his plain add or remove is refused.
        const bool staff = by && (by->roleID == G::ROOM_ROLE_HOST || (sub && by->roleID == G::ROOM_ROLE_SUB_HOST));
        // Removing is limited to chips off the tables. Passing on needs another member as receiver
        // and an amount that fits the sender's own balance.
        const bool ok = staff && m && amount > 0 && (!remove || amount <= m->amount)
            && (!sub || (m != by && fitsIn(amount, by->amount)));
        if (ok && remove) {
            take(*m, amount, now());
        } else if (ok && sub) {
            by->amount -= amount;
            // The giver's balance drops without a history entry; the transfer is told once, in the
            // receiver's history, with the giver's name. If Marta passes 2,000 to Priya, 15,000
            // becomes 13,000 and 4,210.5 becomes 6,210.5.
            add(*m, amount, now(), by->playerID, by->nickname);
        } else if (ok) {
            add(*m, amount, now());
        }
        // The sub-host's message is answered with the outcome as a flag. The host's add and remove
        // share one success message, and a refusal gets the reply that ends the loading state.
        if (id == Move::c_privateRooms_addChipsToPlayerAsSubHost)
            m_send(c, PayloadBuilder(Move::s_privateRooms_addChipsToPlayerAsSubHost).i32(r->roomID).boolean(ok).payload());
        else if (ok)
            m_send(c, PayloadBuilder(Move::s_privateRooms_addChipsToPlayer_success).i32(r->roomID).payload());
        else
            m_send(c, PayloadBuilder(Move::s_privateRooms_genericHelper_returnFromLoadingState).i32(r->roomTypeID)
                          .i32(r->roomID).payload());
        break;
    }
    case Move::c_privateRooms_sub_host_grantRevoke: {
        Member* m = member(r->roomID, in.readInt());
        const bool grant = in.readInt() != 0;
        // The host's own role can't be changed here, and neither that request nor one for an
        // unknown player gets a reply.
        if (m && m->roleID != G::ROOM_ROLE_HOST) {
            m->roleID = grant ? G::ROOM_ROLE_SUB_HOST : G::ROOM_ROLE_PLAYER;
            m_send(c, PayloadBuilder(Move::s_privateRooms_sub_host_grantRevoke).i32(r->roomTypeID).i32(r->roomID)
                          .i32(m->playerID).boolean(grant).payload());
        }
        break;
    }
    case Move::c_privateRooms_agents_reset: {
        in.readInt(); // the agent
        if (Member* m = member(r->roomID, in.readInt())) {
            // Back to the values of a member without an agent. Nothing is sent; the next member
            // list shows it.
            m->agentID = -1;
            m->agentName.clear();
        }
        break;
    }
    default:
        break;
    }
    return true;
}

} // namespace felt::test
