/*
 * Fetches and keeps one room's agents: sendRequest asks for the list, bindReplies stores the
 * matching answer in m_agents, and agentRows turns such records into maps for QML.
 */
#include "view/privateRoom/agents/AgentList.h"

#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/AgentRules.h"
#include "view/helpers/network/NetworkHelper.h"

#include <QVariantMap>

namespace felt {

// Records are dereferenced unchecked, so callers must pass no empty ones; the reply handler below
// filters them out.
QVariantList agentRows(const AgentRecords& agents)
{
    QVariantList out;
    for (const auto& a : agents)
        out.append(QVariantMap{ { QStringLiteral("id"), a->id }, { QStringLiteral("agentIDText"), QString::number(a->id) },
            { QStringLiteral("agentName"), a->agentName }, { QStringLiteral("isDeleted"), a->isDeleted } });
    return out;
}

void RoomAgentListScreen::bindReplies()
{
    using R = PrivateRoom_Agents_ViewAll_Response;
    // Unlike bindRoomReply, the test is given the room type as well as the ID.
    bindReply<R>(
        LobbyEventDispatcher::PRIVATE_ROOM_AGENTS_VIEW_ALL,
        [this](const R& r) { return AgentRules::listIsFor(r, m_roomTypeID, m_roomID); },
        [this](const R& r) {
            // A reply replaces the list and is never added to it, so asking again makes no
            // duplicates.
            m_agents.clear();
            for (const auto& a : r.list)
                if (a)
                    m_agents.append(a);
            // Counts the kept records: a reply of three with one empty reports 2.
            listShown(m_agents.size());
        });
}

ServerConnection* RoomAgentListScreen::requestConnection() const { return NetworkHelper::connection(); }

void RoomAgentListScreen::sendRequest(ServerConnection* c)
{
    MessageDispatcher::privateRooms_agents_viewAll(c->nio, c->playerID, m_roomTypeID, m_roomID);
}

} // namespace felt
