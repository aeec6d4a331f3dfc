/*
 * Answers the agent messages of the dev rooms from an in-memory table of rooms, each with its
 * agents and members. addRoom has to seed a room first: for a room it does not hold, answer
 * changes nothing and still replies, with an empty list or a false result. A member's agentID is
 * the only link to his agent; answer sets it, follow clears it and the statistics filter on it.
 */
#include "DevRoomsAgents.h"

#include "constants/Move.h"

namespace felt::test {

DevRoomsAgents::DevRoomsAgents(Send send)
    : m_send(std::move(send))
{
}

void DevRoomsAgents::addRoom(qint32 roomTypeID, qint32 roomID, QList<Agent> agents, QList<Member> members)
{
    // Keeps new ids above the seeded ones: after seeding 3 and 7 the next agent gets 8. The loop
    // has to come before the list is moved into the room.
    for (const Agent& a : agents)
        m_nextAgentID = std::max(m_nextAgentID, a.id + 1);
    m_rooms.insert(roomID, Room{ roomTypeID, std::move(agents), std::move(members) });
}

void DevRoomsAgents::sendList(int c, qint32 roomTypeID, qint32 roomID)
{
    const Room r = m_rooms.value(roomID);
    PayloadBuilder p(Move::s_privateRooms_agents_viewAll);
    p.i32(roomTypeID).i32(roomID).i32(qint32(r.agents.size()));
    for (const Agent& a : r.agents)
        p.i32(a.id).i32(roomTypeID).i32(roomID).str(a.name).boolean(a.isDeleted);
    m_send(c, p.compressedPayload());
}

bool DevRoomsAgents::answer(int c, qint32 id, WireReader& in)
{
    switch (id) {
    case Move::c_privateRooms_agents_viewAll: {
        in.readInt();
        // Read in its own statement, because the arguments of one call have no fixed evaluation
        // order and two reads there could swap type and room.
        const qint32 type = in.readInt();
        sendList(c, type, in.readInt());
        return true;
    }
    case Move::c_privateRooms_agents_add: {
        in.readInt();
        const qint32 type = in.readInt();
        const qint32 roomID = in.readInt();
        const QString name = in.readString();
        if (m_rooms.contains(roomID) && !name.isEmpty())
            m_rooms[roomID].agents.append(Agent{ m_nextAgentID++, name.left(64), false });
        // No answer of its own: the list shows the new agent.
        sendList(c, type, roomID);
        return true;
    }
    case Move::c_privateRooms_agents_delete: {
        in.readInt();
        const qint32 type = in.readInt();
        const qint32 roomID = in.readInt();
        const qint32 agentID = in.readInt();
        // The contains test keeps operator[] from creating an unknown room. Members keep a deleted
        // agent's id, so his statistics still list them.
        if (m_rooms.contains(roomID))
            for (Agent& a : m_rooms[roomID].agents)
                if (a.id == agentID)
                    a.isDeleted = true;
        sendList(c, type, roomID);
        return true;
    }
    case Move::c_privateRooms_agents_assignAgentToPlayer: {
        in.readInt();
        const qint32 type = in.readInt();
        const qint32 roomID = in.readInt();
        const qint32 agentID = in.readInt();
        const qint32 memberID = in.readInt();
        bool ok = false;
        if (m_rooms.contains(roomID)) {
            Room& r = m_rooms[roomID];
            // Only an agent of this same room who is not deleted can take a member. A member who
            // already has an agent is simply moved to the new one.
            const bool live = std::any_of(
                r.agents.cbegin(), r.agents.cend(), [&](const Agent& a) { return a.id == agentID && !a.isDeleted; });
            for (Member& m : r.members)
                if (live && m.playerID == memberID) {
                    m.agentID = agentID;
                    ok = true;
                }
        }
        m_send(c, PayloadBuilder(Move::s_privateRooms_agents_assignAgentToPlayer)
                      .i32(type).i32(roomID).i32(agentID).i32(memberID).boolean(ok).payload());
        return true;
    }
    case Move::c_privateRooms_agents_stats: {
        in.readInt();
        const qint32 type = in.readInt();
        const qint32 roomID = in.readInt();
        const qint32 agentID = in.readInt();
        QList<Member> players;
        double rake = 0;
        // Collected before writing, since the total and the count precede the rows: rakes of 10
        // and 2.5 give 12.5 and 2.
        for (const Member& m : m_rooms.value(roomID).members)
            if (m.agentID == agentID) {
                players.append(m);
                rake += m.rake;
            }
        PayloadBuilder p(Move::s_privateRooms_agents_stats);
        p.i32(type).i32(roomID).money(rake).i32(qint32(players.size()));
        for (const Member& m : players)
            p.i32(type).i32(roomID).i32(m.playerID).str(m.nickname).i32(agentID).money(m.rake).money(m.slotLottoNet);
        m_send(c, p.compressedPayload());
        return true;
    }
    default:
        return false;
    }
}

void DevRoomsAgents::follow(const ScriptedGameServer::Frame& f)
{
    if (f.welcome)
        return;
    // All fields are read before the loop, so a payload that fails to decode changes no member.
    try {
        WireReader in(f.payload);
        if (in.readInt() != Move::c_privateRooms_agents_reset)
            return;
        in.readInt();
        in.readInt();
        const qint32 roomID = in.readInt();
        in.readInt(); // the agent
        const qint32 memberID = in.readInt();
        if (m_rooms.contains(roomID))
            for (Member& m : m_rooms[roomID].members)
                if (m.playerID == memberID)
                    m.agentID = -1;
    } catch (const DecodeError&) {
    }
}

QString DevRoomsAgents::liveAgentName(qint32 roomID, qint32 agentID) const
{
    // The loop keeps the temporary Room alive because it binds directly to its agents field.
    for (const Agent& a : m_rooms.value(roomID).agents)
        if (a.id == agentID && !a.isDeleted)
            return a.name;
    return QString();
}

} // namespace felt::test
