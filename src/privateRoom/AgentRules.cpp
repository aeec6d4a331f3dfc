/*
 * Compares the ids in an agent reply with those a screen holds, so that the screen can ignore
 * replies meant for another, and picks the colour of a lottery net.
 */
#include "privateRoom/AgentRules.h"

#include "constants/BriselConstants.h"
#include "events/responses/PrivateRoomMemberResponses.h"

namespace felt::AgentRules {

bool listIsFor(const PrivateRoom_Agents_ViewAll_Response& reply, int roomTypeID, int roomID)
{
    return reply.roomTypeID == roomTypeID && reply.roomID == roomID;
}

bool statsAreFor(const PrivateRoom_Agent_PlayerStats_Response& reply, int roomID, int agentID)
{
    if (reply.roomID != roomID)
        return false;
    // One null or foreign row refuses the whole reply; an empty list passes on the room id alone.
    for (const auto& row : reply.list)
        if (!row || row->agentID != agentID)
            return false;
    return true;
}

bool assignmentIsFor(const PrivateRoom_Agents_AssignAgentToPlayer_Response& reply,
    const std::optional<Assignment>& pending)
{
    // With nothing pending the test stops here, before pending is dereferenced.
    return pending && reply.roomTypeID == pending->roomTypeID && reply.roomID == pending->roomID
        && reply.agentID == pending->agentID && reply.assignPlayerID == pending->assignPlayerID;
}

quint32 netColor(double slotLottoNet)
{
    if (slotLottoNet < 0)
        return BriselConstants::RED;
    if (slotLottoNet > 0)
        return BriselConstants::GREEN;
    return 0xEEEEEE;
}

} // namespace felt::AgentRules
