/*
 * Turns a tap on an agent's row into a request that puts one member of the room under that agent.
 * The base class supplies the list of agents, and this class adds the member and the request that
 * is still waiting. The request is remembered when it is sent, and the handler bound in
 * bindReplies acts only on an answer that matches it. The member comes in through setup or, for a
 * screen that is already held, through showMember.
 */
#include "view/privateRoom/agents/PRAgentsPlayerAssignmentScreen.h"

#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomMemberResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

PRAgentsPlayerAssignmentScreen::PRAgentsPlayerAssignmentScreen(QObject* parent)
    : RoomAgentListScreen(parent)
{
}

PRAgentsPlayerAssignmentScreen::~PRAgentsPlayerAssignmentScreen() { dispose(); }

QString PRAgentsPlayerAssignmentScreen::getTag(int roomTypeID, int roomID)
{
    return QStringLiteral("PRAgentsPlayerAssignmentScreen: roomTypeID: ") + QString::number(roomTypeID)
        + QStringLiteral(" roomID:") + QString::number(roomID);
}

QString PRAgentsPlayerAssignmentScreen::getGroupName(int roomTypeID)
{
    return ScreenConfigGroupNames::getRoomTypeID(roomTypeID);
}

ScreenConfigPtr PRAgentsPlayerAssignmentScreen::screenConfig(int roomTypeID, int roomID, int assignPlayerID)
{
    // The tag names the room but not the member, so asking for member 5 and then member 9 of one
    // room gives the same tag. That is why the config also carries a reopen function that hands
    // over the new member.
    auto config = std::make_shared<ScreenConfig>(QStringLiteral("PRAgentsPlayerAssignmentScreenView"),
        getTag(roomTypeID, roomID), getGroupName(roomTypeID), true, [=](QQuickItem* screen) {
            if (auto* logic = qobject_cast<PRAgentsPlayerAssignmentScreen*>(ScreenManager::logicOf(screen)))
                logic->setup(roomTypeID, roomID, assignPlayerID);
        });
    config->reopenFunction = [=](QQuickItem* screen) {
        if (auto* logic = qobject_cast<PRAgentsPlayerAssignmentScreen*>(ScreenManager::logicOf(screen)))
            logic->showMember(assignPlayerID);
    };
    return config;
}

void PRAgentsPlayerAssignmentScreen::setup(int roomTypeID, int roomID, int assignPlayerID)
{
    // Stored before the base setup runs, so whatever reacts to that setup already finds the right
    // member.
    m_assignPlayerID = assignPlayerID;
    RoomIdentityScreen::setup(roomTypeID, roomID, QString(), QString(), -1);
}

void PRAgentsPlayerAssignmentScreen::showMember(int assignPlayerID)
{
    // Asking again for the same member keeps both the list and a waiting assignment.
    if (assignPlayerID == m_assignPlayerID)
        return;
    m_assignPlayerID = assignPlayerID;
    // Cleared before the signal, so a handler of setupChanged that reads isWaiting() finds the new
    // member with nothing waiting.
    m_pending.reset();
    emit setupChanged();
    load();
}

void PRAgentsPlayerAssignmentScreen::bindReplies()
{
    RoomAgentListScreen::bindReplies();
    listen<PrivateRoom_Agents_AssignAgentToPlayer_Response>(LobbyEventDispatcher::PRIVATE_ROOM_AGENTS_ASIGN_AGENT_TO_PLAYER,
        [this](const PrivateRoom_Agents_AssignAgentToPlayer_Response& r) {
            if (!AgentRules::assignmentIsFor(r, m_pending))
                return;
            // Forgotten before the screen closes or shows its list, so an answered request no
            // longer counts as waiting in either case.
            m_pending.reset();
            if (r.isSuccess)
                close();
            else
                showContent();
        });
}

void PRAgentsPlayerAssignmentScreen::assignAgent(int row)
{
    // While an assignment waits the list is hidden; one made after a refresh replaces it.
    if (row < 0 || row >= m_agents.size() || m_agents[row]->isDeleted)
        return;
    setCurrentStateVesk(QStringLiteral("loading"));
    ServerConnection* c = NetworkHelper::connection();
    if (!c)
        return;
    // The id is taken out of the record now, because the list may be replaced before the answer
    // comes and the row number would then mean another agent.
    const int agentID = m_agents[row]->id;
    m_pending = AgentRules::Assignment{ m_roomTypeID, m_roomID, agentID, m_assignPlayerID };
    MessageDispatcher::privateRooms_agents_assignAgentToPlayer(
        c->nio, c->playerID, m_roomTypeID, m_roomID, agentID, m_assignPlayerID);
}

} // namespace felt
