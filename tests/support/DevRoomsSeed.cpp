/*
 * Fills the agents and the room search of the dev rooms with fixed data, its ids derived from the
 * server id. It reads m_rooms, so the rooms must have been added before it is called.
 */
#include "DevRooms.h"

#include "constants/GameConstants.h"

namespace felt::test {

void DevRooms::seedAgentsAndSearch(int serverId, const DevAccount& account)
{
    using G = GameConstants;
    // Server 2 gives base 2000, so home is room 2001 and the first agent 2301.
    const qint32 base = serverId * 1000;
    const qint32 home = base + 1;
    m_agents.addRoom(G::ROOM_TYPE____PRIVATE_ROOM, home,
        { { base + 301, QStringLiteral("North Table Crew"), false }, { base + 302, QStringLiteral("Late Night Regulars"), false },
            { base + 303, QStringLiteral("Old Crew"), true } },
        { { 2001, QStringLiteral("Marta"), base + 301, 412.5, 128.25 },
            { 2002, QStringLiteral("Jonas"), base + 301, 96, -64.5 },
            { 2004, QStringLiteral("Ana"), base + 301, 1250, 0 },
            { 2003, QStringLiteral("Priya"), base + 302, 305.75, 42 },
            { 2005, QStringLiteral("Luis"), -1, 20, -5 }, { 2104, QStringLiteral("Viktor"), -1, 0, 0 } });
    m_agents.addRoom(G::ROOM_TYPE____LEAGUE, base + 3, {}, {});

    // The dev account's own rooms show up under his nickname (he is a member there).
    for (const Room& r : std::as_const(m_rooms))
        if (r.roleID == G::ROOM_ROLE_HOST)
            m_search.list({ account.nickname, r.wire, r.wire.goldJoin });
    // The address stays unset here; the search fills it in on the copy it sends.
    const auto other = [](qint32 type, qint32 id, const char* name) {
        WireRoom w;
        w.roomTypeID = type;
        w.roomID = id;
        w.roomName = QString::fromUtf8(name);
        return w;
    };
    m_search.list({ QStringLiteral("Marta"), other(G::ROOM_TYPE____PRIVATE_ROOM, base + 21, "Marta's Monday Game"), 10 });
    m_search.list({ QStringLiteral("Marta"), other(G::ROOM_TYPE____LEAGUE, base + 22, "Marta's Spring League"), 25 });
    // At this price an account holding less than 5000 gold gets the insufficient gold answer,
    // while the 10 gold room may still be open to it.
    m_search.list({ QStringLiteral("Jonas"), other(G::ROOM_TYPE____PRIVATE_ROOM, base + 23, "Jonas High Rollers"), 5000 });
}

} // namespace felt::test
