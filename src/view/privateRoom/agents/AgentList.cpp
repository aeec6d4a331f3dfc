#include "view/privateRoom/agents/AgentList.h"

#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/AgentRules.h"
#include "view/helpers/network/NetworkHelper.h"

#include <QVariantMap>

namespace felt {

QVariantList agentRows(const AgentRecords& agents)
{
    QVariantList out;
    for (const auto& a : agents)
        out.append(QVariantMap{ { QStringLiteral("id"), a->id }, { QStringLiteral("agentIDText"), QString::number(a->id) },
            { QStringLiteral("agentName"), a->agentName }, { QStringLiteral("isDeleted"), a->isDeleted } });
    return out;
}

void RoomAgentListScreen::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<PrivateRoom_Agents_ViewAll_Response>>(LobbyEventDispatcher::PRIVATE_ROOM_AGENTS_VIEW_ALL,
        [this](const std::shared_ptr<PrivateRoom_Agents_ViewAll_Response>& r) {
            if (!r || !AgentRules::listIsFor(*r, m_roomTypeID, m_roomID))
                return;
            m_agents.clear();
            for (const auto& a : r->list)
                if (a)
                    m_agents.append(a);
            m_isNoRecords = m_agents.isEmpty();
            emit listChanged();
            setCurrentStateVesk(QStringLiteral("loaded"));
        });
}

void RoomAgentListScreen::creationComplete()
{
    RoomScreen::creationComplete();
    load();
}

void RoomAgentListScreen::dispose()
{
    if (isDisposed())
        return;
    unbind(LobbyEventDispatcher::PRIVATE_ROOM_AGENTS_VIEW_ALL);
    RoomScreen::dispose();
}

void RoomAgentListScreen::load()
{
    ServerConnection* c = NetworkHelper::connection();
    if (!c)
        return;
    setCurrentStateVesk(QStringLiteral("loading"));
    MessageDispatcher::privateRooms_agents_viewAll(c->nio, c->playerID, m_roomTypeID, m_roomID);
}

} // namespace felt
