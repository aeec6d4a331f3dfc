#include "DevRoomsMembers.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"

#include <cmath>

namespace felt::test {

DevRoomsMembers::DevRoomsMembers(int serverId, const DevAccount& account, Send send)
    : m_account(account)
    , m_send(std::move(send))
{
    using G = GameConstants;
    Room home;
    home.roomID = serverId * 1000 + 1;
    home.members = {
        { account.playerID, account.nickname, G::ROOM_ROLE_HOST, 0, 5000, -1, QString(), false },
        // The agents are those of the dev agents' list.
        { 2001, QStringLiteral("Marta"), G::ROOM_ROLE_SUB_HOST, 20000, 15000, serverId * 1000 + 301,
            QStringLiteral("North Table Crew"), false },
        { 2002, QStringLiteral("Jonas"), G::ROOM_ROLE_PLAYER, 12000, 9000, serverId * 1000 + 301,
            QStringLiteral("North Table Crew"), false },
        { 2003, QStringLiteral("Priya"), G::ROOM_ROLE_PLAYER, 5000, 4210.5, serverId * 1000 + 302,
            QStringLiteral("Late Night Regulars"), false },
        { 2104, QStringLiteral("Viktor"), G::ROOM_ROLE_PLAYER, 3000, 0, -1, QString(), true },
    };
    m_rooms.append(home);
    Room friends;
    friends.roomID = serverId * 1000 + 2;
    friends.members = {
        { 2201, QStringLiteral("Hanna"), G::ROOM_ROLE_HOST, 0, 0, -1, QString(), false },
        { 2202, QStringLiteral("Theo"), G::ROOM_ROLE_SUB_HOST, 0, 0, -1, QString(), false },
        { account.playerID, account.nickname, G::ROOM_ROLE_PLAYER, 1200, 1200, -1, QString(), false },
        { 2203, QStringLiteral("Jonas"), G::ROOM_ROLE_PLAYER, 0, 0, -1, QString(), false },
    };
    m_rooms.append(friends);
}

DevRoomsMembers::Room* DevRoomsMembers::room(qint32 roomID)
{
    for (Room& r : m_rooms)
        if (r.roomID == roomID)
            return &r;
    return nullptr;
}

DevRoomsMembers::Member* DevRoomsMembers::member(Room& r, qint32 playerID)
{
    for (Member& m : r.members)
        if (m.playerID == playerID)
            return &m;
    return nullptr;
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
        const qint32 id = in.readInt();
        if (id != Move::c_privateRooms_sub_host_grantRevoke && id != Move::c_privateRooms_agents_assignAgentToPlayer)
            return;
        in.readInt();
        in.readInt();
        Room* r = room(in.readInt());
        if (id == Move::c_privateRooms_agents_assignAgentToPlayer) {
            const qint32 agentID = in.readInt();
            Member* m = r ? member(*r, in.readInt()) : nullptr;
            const QString name = agentName ? agentName(r ? r->roomID : 0, agentID) : QString();
            if (m && !name.isEmpty()) {
                m->agentID = agentID;
                m->agentName = name;
            }
            return;
        }
        Member* m = r ? member(*r, in.readInt()) : nullptr;
        const bool grant = in.readInt() != 0;
        if (m && m->roleID != GameConstants::ROOM_ROLE_HOST)
            m->roleID = grant ? GameConstants::ROOM_ROLE_SUB_HOST : GameConstants::ROOM_ROLE_PLAYER;
    } catch (const DecodeError&) {
    }
}

bool DevRoomsMembers::answer(int c, qint32 id, WireReader& in)
{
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
    in.readInt(); // the sender
    in.readInt(); // the room type
    Room* r = room(in.readInt());
    if (!r)
        return true;
    switch (id) {
    case Move::c_privateRooms_viewPlayers: {
        PayloadBuilder p(Move::s_privateRooms_viewPlayers);
        p.i32(r->roomID).i32(qint32(r->members.size()));
        qint32 n = 0;
        for (const Member& m : r->members)
            p.i32(r->roomID * 10 + ++n).i32(r->roomTypeID).i32(r->roomID).i32(m.playerID).i32(m.roleID).str(m.nickname)
                .str(QString()).money(m.amount).money(0);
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
        const Member* m = member(*r, who);
        m_send(c, PayloadBuilder(Move::s_privateroom_ban_player_isBanned).i32(r->roomTypeID).i32(r->roomID).i32(who)
                      .boolean(m && m->banned).payload());
        break;
    }
    case Move::c_privateroom_ban_player_banUnbanBoot: {
        Member* m = member(*r, in.readInt());
        const bool ban = in.readInt() != 0;
        if (m && m->roleID != GameConstants::ROOM_ROLE_HOST)
            m->banned = ban;
        sendBans(c, *r);
        break;
    }
    case Move::c_privateRooms_addChipsToPlayer:
    case Move::c_privateRooms_addChipsToPlayerAsSubHost:
    case Move::c_privateRooms_deleteChipsToPlayer: {
        Member* m = member(*r, in.readInt());
        const double amount = std::round(in.readDouble()) / 100;
        const bool remove = id == Move::c_privateRooms_deleteChipsToPlayer;
        const bool ok = m && amount > 0 && (!remove || amount <= m->amount);
        if (ok) {
            m->amount += remove ? -amount : amount;
            if (!remove)
                m->totalAdded += amount;
        }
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
        Member* m = member(*r, in.readInt());
        const bool grant = in.readInt() != 0;
        if (m && m->roleID != GameConstants::ROOM_ROLE_HOST) {
            m->roleID = grant ? GameConstants::ROOM_ROLE_SUB_HOST : GameConstants::ROOM_ROLE_PLAYER;
            m_send(c, PayloadBuilder(Move::s_privateRooms_sub_host_grantRevoke).i32(r->roomTypeID).i32(r->roomID)
                          .i32(m->playerID).boolean(grant).payload());
        }
        break;
    }
    case Move::c_privateRooms_agents_reset: {
        in.readInt(); // the agent
        if (Member* m = member(*r, in.readInt())) {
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

void DevRoomsMembers::forEachMember(qint32 roomID, const std::function<void(qint32 playerID, const QString& nickname,
                                         qint32 roleID, double totalAdded, double amount, bool banned)>& f)
{
    if (const Room* r = room(roomID))
        for (const Member& m : r->members)
            f(m.playerID, m.nickname, m.roleID, m.totalAdded, m.amount, m.banned);
}

} // namespace felt::test
